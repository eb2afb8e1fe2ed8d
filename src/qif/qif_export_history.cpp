/*
 * Keeps the QIFExport table on the main connection. write saves an export's file and, only once
 * that succeeds, inserts one history row. selectStatement feeds the history window, and clear
 * deletes every row.
 */
#include "qif/qif_export_history.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "qif/qif_export.h"

#include <QDate>
#include <QSaveFile>

namespace QifExportHistory {

QString selectStatement() {
    // Rows come sorted by export date, then by period start. The column names must match those the
    // history window reads.
    return QStringLiteral("SELECT ExportDate, TimePeriod, PropertyName, TransactionCount, DataIncluded, "
                          "ExportedTo, BeginDate, EndDate\nFROM QIFExport\nORDER BY ExportDate, BeginDate;");
}

QString write(const QifExport& qifExport, const QString& path, const QDate& today) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file at the path untouched.
    QSaveFile file(path);
    // The checks short-circuit in order: open, write, commit. The first one that fails supplies
    // errorString for the message.
    if (!file.open(QIODevice::WriteOnly) || file.write(qifExport.file().content()) < 0 || !file.commit())
        return QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
    // Dates are stored through SerialDate::toDb; the export's own counts and texts fill the other
    // columns.
    Sql::insert(Connections::main(), QStringLiteral("QIFExport"),
                {{QStringLiteral("ExportDate"), SerialDate::toDb(today)},
                 {QStringLiteral("TimePeriod"), qifExport.timePeriod()},
                 {QStringLiteral("PropertyName"), qifExport.exportedFor()},
                 {QStringLiteral("TransactionCount"), qifExport.countText()},
                 {QStringLiteral("DataIncluded"), qifExport.dataIncluded()},
                 {QStringLiteral("ExportedTo"), path},
                 {QStringLiteral("BeginDate"), SerialDate::toDb(qifExport.beginDate())},
                 {QStringLiteral("EndDate"), SerialDate::toDb(qifExport.endDate())}});
    return QString();
}

void clear() {
    // Only the table rows are removed; exported files stay where they are.
    Sql::exec(Connections::main(), QStringLiteral("DELETE FROM QIFExport;"));
}

} // namespace QifExportHistory
