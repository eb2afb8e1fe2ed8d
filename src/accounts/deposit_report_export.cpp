/*
 * Builds the settlement as delimited text lines for a spreadsheet and wraps them in a
 * ReportDocument. lines() writes the title phrase and the caption with today's date, then the
 * credit rows and their total, the debit rows and their total, and a refund block that ends in the
 * outstanding total. document() runs lines() once, joins the result with CR LF, encodes it as
 * UTF-8 and keeps the bytes in the build callback.
 */
#include "accounts/deposit_report_export.h"

#include "accounts/deposit_refund_statement.h"
#include "reports/report_error.h"
#include "reports/report_values.h"

#include <QIODevice>

namespace DepositReportExport {

namespace {

// Fields joined by the delimiter: {"a", "", "b"} gives "a" D D "b".
QString line(const QStringList& fields, const QString& delimiter) {
    return fields.join(delimiter);
}

// Each item row has five fields: date, description, two empty fields and the amount. A Blank row's
// amount field stays empty.
void addRows(QStringList& out, const QList<DepositSettlement::Row>& rows, const QString& delimiter) {
    for (const DepositSettlement::Row& row : rows)
        out << line({row.dateText(), row.description, QString(), QString(), row.amountText()}, delimiter);
}

// A total has six fields, with the caption in the fourth and the amount in the sixth, one column
// to the right of the item amounts.
QString totalLine(const QString& caption, Money total, const QString& delimiter) {
    return line({QString(), QString(), QString(), caption, QString(), ReportValues::money(total)}, delimiter);
}

} // namespace

QStringList lines(const DepositContract& contract, const DepositSettlement& settlement, const QDate& today,
                  const QString& titlePhrase, const QString& delimiter) {
    const QString rule = QStringLiteral("_________");
    const DepositRefund& refund = settlement.refund();
    // With check number "1042" the caption reads "Deposit Refunded (chk #1042)". With no check
    // number it is only "Deposit Refunded".
    const QString refunded = refund.checkNumber.isEmpty() ? QStringLiteral("Deposit Refunded")
                                                          : QStringLiteral("Deposit Refunded (chk #") +
                                                                refund.checkNumber + QLatin1Char(')');
    QStringList out;
    out << titlePhrase;
    out << contract.windowCaption() + QStringLiteral(" (as of ") + ReportValues::shortDate(today) +
               QLatin1Char(')');
    out << QString() << QStringLiteral("CREDITS");
    addRows(out, settlement.credits(), delimiter);
    out << QString() << totalLine(QStringLiteral("Total Credits"), settlement.totalCredits(), delimiter);
    out << QString() << QStringLiteral("DEBITS");
    addRows(out, settlement.debits(), delimiter);
    out << QString() << totalLine(QStringLiteral("Total Debits"), settlement.totalDebits(), delimiter);
    out << QString();
    // The rule sits in the sixth field, the totals' column, to underline the amount below it.
    out << line({QStringLiteral("REFUND"), QString(), QString(), QString(), QString(), rule}, delimiter);
    out << QString();
    out << line({QString(), QStringLiteral("Refund Amount"), QString(), QString(), QString(),
                 ReportValues::money(settlement.refundAmount())},
                delimiter);
    out << QString();
    out << line({ReportValues::shortDate(refund.returnDate), refunded, QString(), QString(), QString(),
                 ReportValues::money(settlement.depositRefunded())},
                delimiter);
    out << line({QString(), QString(), QString(), QString(), QString(), rule}, delimiter);
    out << QString() << totalLine(QStringLiteral("Outstanding"), settlement.outstanding(), delimiter);
    return out;
}

ReportDocument document(const DepositContract& contract, const DepositSettlement& settlement,
                        const QDate& today, const QString& titlePhrase, const QString& delimiter) {
    ReportDocument document;
    document.name = DepositRefundStatement::documentName(contract);
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The text is fixed when document() runs, so the settlement can change afterwards without
    // changing what is written.
    const QByteArray text =
        lines(contract, settlement, today, titlePhrase, delimiter).join(QStringLiteral("\r\n")).toUtf8();
    document.build = [text](QIODevice& output) {
        // A short write raises ReportError with the device's own error text.
        if (output.write(text) != text.size())
            throw ReportError(output.errorString());
    };
    return document;
}

} // namespace DepositReportExport
