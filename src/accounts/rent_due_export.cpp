/*
 * Turns the rent due report into delimited text lines and wraps them in ReportDocuments for the
 * report output procedure. The monthly list is built from rows the window has already computed.
 * The advanced list reads every row of the rent-due cache when the document is built and groups
 * the rows by tenant. Both documents read the program's title phrase and delimiter only when their
 * build callback runs. writeLines ends each line in CR LF and raises ReportError when a write
 * comes up short.
 */
#include "accounts/rent_due_export.h"

#include "accounts/rent_due_cache_reader.h"
#include "common/regional.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "reports/report_error.h"

#include <QIODevice>

namespace {
// The separator of the advanced list is 97 dashes. It follows the column line and each tenant's
// total.
const QString Rule = QString(97, QLatin1Char('-'));
} // namespace

const QStringList RentDueExport::MonthlyHeader = {
    QStringLiteral("Tenant Name"), QStringLiteral("Rent Due"), QStringLiteral("Phone Number"),
    QStringLiteral("Cell Phone"),  QStringLiteral("Property"), QStringLiteral("Unit"),
    QStringLiteral("Bedroom")};

// Only the name uses the year: the month line that monthlyLines writes names the month without it.
QString RentDueExport::monthlyName(int month, int year) {
    return QStringLiteral("Rent Due for ") + Regional::monthName(month) + QLatin1Char(' ') +
           QString::number(year);
}

QString RentDueExport::advancedName(RentDueReport::Scope scope, int months) {
    if (scope == RentDueReport::Scope::CurrentTenants)
        return QStringLiteral("Rent Due from current tenants");
    return QStringLiteral("Rent Due from tenants with contracts ending in the last %1 months").arg(months);
}

QStringList RentDueExport::monthlyCells(const RentDueReport::MonthlyRow& row) {
    return {row.tenantName(), row.rentDue.toCurrencyString(),
            row.phoneNumber,  row.cellPhone,
            row.property,     row.unit,
            row.bedroom};
}

QStringList RentDueExport::monthlyLines(const QList<RentDueReport::MonthlyRow>& rows, int month,
                                        const QString& titlePhrase, const QString& delimiter,
                                        const QDate& today) {
    // The two title lines and an empty line come before the header. Today is formatted with the
    // regional short date.
    QStringList lines = {titlePhrase,
                         QStringLiteral("Rent Due for ") + Regional::monthName(month) +
                             QStringLiteral(" (as of ") + Regional::formatShortDate(today) + QLatin1Char(')'),
                         QString()};
    // Every cell, the last one included, is followed by the delimiter, so each line of seven cells
    // ends in a trailing delimiter.
    auto cellsLine = [&delimiter](const QStringList& cells) {
        QString line;
        for (const QString& cell : cells)
            line += cell + delimiter;
        return line;
    };
    lines << cellsLine(MonthlyHeader);
    for (const RentDueReport::MonthlyRow& row : rows)
        lines << cellsLine(monthlyCells(row));
    return lines;
}

QStringList RentDueExport::advancedLines(const QString& reportName, const QString& titlePhrase,
                                         const QString& delimiter) {
    const QString d = delimiter;
    // Unlike the monthly lines, the column line joins its five names with the delimiter and has no
    // trailing one.
    QStringList lines = {titlePhrase, reportName, QString(),
                         QStringLiteral("Tenant") + d + QStringLiteral("Period") + d +
                             QStringLiteral("Rent") + d + QStringLiteral("Paid") + d + QStringLiteral("Due"),
                         Rule};
    const QList<RentDueItem> items = RentDueCacheReader::all();
    // Walks runs of consecutive items that share a tenantId, which relies on all() returning a
    // tenant's rows together. Each run writes a name line, one line per month, a Total Due line
    // and a rule.
    for (qsizetype first = 0; first < items.size();) {
        const RentDueItem& tenant = items.at(first);
        lines << tenant.lastName + QStringLiteral(", ") + tenant.firstName;
        Money totalDue;
        qsizetype at = first;
        // Each month line starts with the delimiter, which leaves the Tenant column empty. Its due
        // amount is added to the tenant's total, e.g. months due 100 and 50 give 150.
        for (; at < items.size() && items.at(at).tenantId == tenant.tenantId; ++at) {
            const RentDueItem& item = items.at(at);
            lines << d + RentDueCacheReader::period(item) + d + item.rent.toCurrencyString() + d +
                         item.paid.toCurrencyString() + d + item.due.toCurrencyString();
            totalDue += item.due;
        }
        // Total Due sits in the Period column. The three delimiters that follow leave Rent and
        // Paid empty and put the total under Due.
        lines << d + QStringLiteral("Total Due") + d + d + d + totalDue.toCurrencyString();
        lines << Rule;
        // Resumes at the first item of the next tenant. The inner loop always takes at least the
        // first item, because that item matches its own tenantId, so the outer loop ends.
        first = at;
    }
    return lines;
}

void RentDueExport::writeLines(QIODevice& output, const QStringList& lines) {
    for (const QString& line : lines) {
        // Each line is encoded as UTF-8 on its own. A write that returns fewer bytes than given,
        // or -1, raises ReportError with the device's message and stops the remaining lines.
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        if (output.write(bytes) != bytes.size())
            throw ReportError(output.errorString());
    }
}

ReportDocument RentDueExport::monthlyDocument(const QList<RentDueReport::MonthlyRow>& rows, int month,
                                              int year) {
    ReportDocument document;
    document.name = monthlyName(month, year);
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The rows and the month are captured by value, so the document keeps the list as it was when
    // the document was made. The settings and today are read only when build runs.
    document.build = [rows, month](QIODevice& output) {
        const ProgramSettings& settings = programSettings();
        writeLines(output,
                   monthlyLines(rows, month, settings.TitlePhrase, settings.Delimiter, CurrentDate()));
    };
    return document;
}

ReportDocument RentDueExport::advancedDocument(RentDueReport::Scope scope, int months) {
    ReportDocument document;
    document.name = advancedName(scope, months);
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The name is copied into the lambda rather than the document. The cache is read only when
    // build runs, so the export holds whatever the cache contains at that moment.
    const QString name = document.name;
    document.build = [name](QIODevice& output) {
        const ProgramSettings& settings = programSettings();
        writeLines(output, advancedLines(name, settings.TitlePhrase, settings.Delimiter));
    };
    return document;
}
