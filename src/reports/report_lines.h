#pragma once

#include <QStringList>

class QIODevice;

// The text of a delimited report written line by line: UTF-8, every line
// followed by CR LF.
namespace ReportLines {

// Raises ReportError with the device's error text when it refuses a line.
void write(QIODevice& output, const QStringList& lines);

} // namespace ReportLines
