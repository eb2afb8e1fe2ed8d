/*
 * Asks the user-interface object's thread to run the build and blocks this worker until the build
 * returns.
 */
#include "property/vacancy_thread.h"

TVacancyThread::TVacancyThread(QObject* uiObject, std::function<void()> build, QObject* parent)
    : QThread(parent), m_uiObject(uiObject), m_build(std::move(build)) {}

void TVacancyThread::run() {
    if (m_uiObject)
        QMetaObject::invokeMethod(m_uiObject.data(), m_build, Qt::BlockingQueuedConnection);
}
