#pragma once

#include <QString>

#include <stdexcept>

// A document build that cannot go on (a snippet file that cannot be opened,
// an output that cannot be written). It carries the text the user is shown;
// the output procedure catches it, shows it and starts no program.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
