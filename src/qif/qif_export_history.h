#pragma once

#include <QDate>
#include <QString>

class QifExport;

// The history of QIF exports: one row of the QIFExport table per file written.
namespace QifExportHistory {

// The rows in the order the history window lists them.
QString selectStatement();

// Writes the export's file to the path, replacing any earlier content, and
// records it in the history dated today. Returns the error that stopped it
// (empty when written); a file that cannot be written adds no row.
QString write(const QifExport& qifExport, const QString& path, const QDate& today);

// Empties the history.
void clear();

} // namespace QifExportHistory
