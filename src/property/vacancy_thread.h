#pragma once

#include <QPointer>
#include <QThread>

#include <functional>

// The vacancy worker. It does one thing: it asks the user-interface thread to
// run the build and waits until that is done, so that the progress window is
// on screen before the build starts while every database statement still
// runs on the user-interface thread.
class TVacancyThread : public QThread {
    Q_OBJECT
public:
    // `uiObject` lives on the user-interface thread; the build runs in its context.
    TVacancyThread(QObject* uiObject, std::function<void()> build, QObject* parent = nullptr);

protected:
    void run() override;

private:
    QPointer<QObject> m_uiObject;
    std::function<void()> m_build;
};
