/*
 * Answers questions without a user and reads a clock that can be pinned to a fixed date.
 */
#include "platform/headless_platform.h"

#include <QStringList>

#include <cstdio>

// Ok wins when offered; otherwise No, else Cancel, so Yes|No yields No.
Platform::Button HeadlessPlatform::ask(Icon, const QString& text, int buttons) {
    m_messages << text;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (buttons & Ok)
        return Ok;
    return (buttons & No) ? No : Cancel;
}

QDate HeadlessPlatform::today() const {
    return m_today.isValid() ? m_today : QDate::currentDate();
}

QDateTime HeadlessPlatform::now() const {
    if (m_today.isValid())
        return QDateTime(m_today, QTime::currentTime());
    return QDateTime::currentDateTime();
}
