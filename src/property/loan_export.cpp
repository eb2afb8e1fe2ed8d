/*
 * Turns a computed loan into text: a header and one row per period, with amounts as currency
 * strings. It also builds the export file's path inside the report folder.
 */
#include "property/loan_export.h"

#include "property/loan.h"

#include <QDir>

namespace LoanExport {

QStringList header() {
    return {QStringLiteral("Period"),    QStringLiteral("Begin Balance"), QStringLiteral("Payment"),
            QStringLiteral("Principal"), QStringLiteral("Interest"),      QStringLiteral("Ending Balance")};
}

QList<QStringList> tableRows(const TLoan& loan) {
    // The header is row 0, so callers that want only the periods start at index 1. The reserve
    // counts the header row as well.
    QList<QStringList> rows{header()};
    rows.reserve(loan.schedule().size() + 1);
    for (const LoanPeriod& period : loan.schedule())
        rows.append({TLoan::periodText(period.month, period.year), period.beginBalance.toCurrencyString(),
                     period.payment.toCurrencyString(), period.principal.toCurrencyString(),
                     period.interest.toCurrencyString(), period.endingBalance.toCurrencyString()});
    return rows;
}

QString filePath(const QString& reportDirectory, const QString& propertyName, const QString& extension) {
    QString folder = QDir::fromNativeSeparators(reportDirectory);
    // The folder's separators become '/', and one is appended when missing. An empty folder gives
    // a bare file name.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Loan Amortization Table for ") + propertyName + QLatin1Char('.') +
           extension;
}

} // namespace LoanExport
