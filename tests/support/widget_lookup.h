#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QString>
#include <QStringList>

// The child of that type and object name, for tests that reach a window's
// controls the way a user finds them: by name. A missing child stops the test
// with its name rather than a crash further on.
template <class T> T* child(const QObject* parent, const QString& objectName) {
    T* found = parent->findChild<T*>(objectName);
    if (!found)
        qFatal("No %s named \"%s\"", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}

// The texts a grid shows, one "cell|cell|..." line per row.
inline QStringList gridTexts(const QAbstractItemView* grid) {
    QStringList texts;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}
