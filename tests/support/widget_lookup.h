#pragma once

#include <QObject>
#include <QString>

// The child of that type and object name, for tests that reach a window's
// controls the way a user finds them: by name. A missing child stops the test
// with its name rather than a crash further on.
template <class T> T* child(const QObject* parent, const QString& objectName) {
    T* found = parent->findChild<T*>(objectName);
    if (!found)
        qFatal("No %s named \"%s\"", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}
