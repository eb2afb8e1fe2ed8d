#include "property/loan_export.h"

#include "property/loan.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace LoanExport {

QStringList header() {
    return {QStringLiteral("Period"),    QStringLiteral("Begin Balance"), QStringLiteral("Payment"),
            QStringLiteral("Principal"), QStringLiteral("Interest"),      QStringLiteral("Ending Balance")};
}

QList<QStringList> tableRows(const TLoan& loan) {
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
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Loan Amortization Table for ") + propertyName + QLatin1Char('.') + extension;
}

bool writeStringGrid(QIODevice& device, const QList<QStringList>& rows, const QString& delimiter) {
    QByteArray text;
    for (const QStringList& row : rows) {
        for (const QString& cell : row)
            text += (cell + delimiter).toUtf8();
        text += "\r\n";
    }
    return device.write(text) == text.size();
}

bool writeStringGrid(const QString& path, const QList<QStringList>& rows, const QString& delimiter) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeStringGrid(file, rows, delimiter)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace LoanExport
