/*
 * Writes delimited report text to a device line by line and stops with an error at the first line
 * the device does not fully accept.
 */
#include "reports/report_lines.h"

#include "reports/report_error.h"

#include <QIODevice>

namespace ReportLines {

void write(QIODevice& output, const QStringList& lines) {
    for (const QString& line : lines) {
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        if (output.write(bytes) != bytes.size())
            throw ReportError(output.errorString());
    }
}

} // namespace ReportLines
