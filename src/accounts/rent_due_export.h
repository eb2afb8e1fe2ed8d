#pragma once

#include "accounts/rent_due_report.h"
#include "reports/report_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// The rent due report as tab-delimited files for the spreadsheet program:
// the monthly list as it is shown, or the advanced lists (every month still
// due of every tenant of the rent-due cache, with the tenant's total).
class RentDueExport {
public:
    // The columns of the monthly list.
    static const QStringList MonthlyHeader;

    // "Rent Due for March 2005".
    static QString monthlyName(int month, int year);
    // "Rent Due from current tenants" / "Rent Due from tenants with contracts
    // ending in the last 6 months".
    static QString advancedName(RentDueReport::Scope scope, int months);

    // The cells of a monthly row as the list shows them.
    static QStringList monthlyCells(const RentDueReport::MonthlyRow& row);

    // The title phrase, "Rent Due for March (as of 6/15/2005)", an empty line,
    // the header and every row, each cell followed by the delimiter.
    static QStringList monthlyLines(const QList<RentDueReport::MonthlyRow>& rows, int month,
                                    const QString& titlePhrase, const QString& delimiter, const QDate& today);
    // The title phrase, the report's name, an empty line, the column line and
    // a rule; then each tenant of the cache with its months and total due.
    static QStringList advancedLines(const QString& reportName, const QString& titlePhrase,
                                     const QString& delimiter);

    // The files for the report output procedure, with the program's title
    // phrase, delimiter and today.
    static ReportDocument monthlyDocument(const QList<RentDueReport::MonthlyRow>& rows, int month, int year);
    static ReportDocument advancedDocument(RentDueReport::Scope scope, int months);

    // Writes lines ending in CR LF (UTF-8); raises ReportError when the device fails.
    static void writeLines(QIODevice& output, const QStringList& lines);
};
