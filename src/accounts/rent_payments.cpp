/*
 * Reads and writes rows of the Payment table. Both reads share one column list and readAll, which
 * maps result columns by position into PaymentRecord. Insert and update share writtenFields, so
 * they write the same columns, except that insert adds TenantID.
 */
#include "accounts/rent_payments.h"

#include "common/serial_date.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace {

// readAll reads these columns by index, so adding or moving a column means changing both.
// PaymentTypeString carries the record's checkNumber.
const QString PaymentColumns = QStringLiteral(
    "SELECT PaymentID, TenantID, ContractID, MonthID, Year, PaymentTypeString, CheckDate, ReceivedDate, "
    "RentAmount, UtilitiesAmount, Comments, PartialPayment, IgnoreLateFee");

// Consumes the query to its end; no rows give an empty vector. The two flags are true for any
// non-zero value.
std::vector<PaymentRecord> readAll(QSqlQuery& query) {
    std::vector<PaymentRecord> payments;
    while (query.next()) {
        PaymentRecord payment;
        payment.paymentId = query.value(0).toLongLong();
        payment.tenantId = query.value(1).toLongLong();
        payment.contractId = query.value(2).toLongLong();
        payment.month = query.value(3).toInt();
        payment.year = query.value(4).toInt();
        payment.checkNumber = query.value(5).toString();
        payment.checkDate = SerialDate::fromDb(query.value(6));
        payment.receivedDate = SerialDate::fromDb(query.value(7));
        payment.rentAmount = Money::fromDb(query.value(8));
        payment.utilitiesAmount = Money::fromDb(query.value(9));
        payment.comments = query.value(10).toString();
        payment.partial = query.value(11).toInt() != 0;
        payment.ignoreLateFee = query.value(12).toInt() != 0;
        payments.push_back(payment);
    }
    return payments;
}

// Leaves out PaymentID and TenantID, so update never changes a payment's key or moves it to
// another tenant; insert adds TenantID itself. Booleans are stored as 1 or 0.
QVariantMap writtenFields(const PaymentRecord& payment) {
    return {{QStringLiteral("ContractID"), payment.contractId},
            {QStringLiteral("CheckDate"), SerialDate::toDb(payment.checkDate)},
            {QStringLiteral("ReceivedDate"), SerialDate::toDb(payment.receivedDate)},
            {QStringLiteral("PaymentTypeString"), payment.checkNumber},
            {QStringLiteral("RentAmount"), payment.rentAmount.toDb()},
            {QStringLiteral("UtilitiesAmount"), payment.utilitiesAmount.toDb()},
            {QStringLiteral("MonthID"), payment.month},
            {QStringLiteral("Year"), payment.year},
            {QStringLiteral("PartialPayment"), payment.partial ? 1 : 0},
            {QStringLiteral("Comments"), payment.comments},
            {QStringLiteral("IgnoreLateFee"), payment.ignoreLateFee ? 1 : 0}};
}

} // namespace

std::vector<PaymentRecord> RentPayments::ofTenant(qint64 tenantId, const QSqlDatabase& db) {
    // CheckDate orders payments within a month, and PaymentID breaks ties so equal dates still
    // come out in a fixed order.
    QSqlQuery query = Sql::exec(
        db,
        Sql::lines({PaymentColumns, QStringLiteral("FROM Payment"), QStringLiteral("WHERE TenantID = ?"),
                    QStringLiteral("ORDER BY Year, MonthID, CheckDate, PaymentID;")}),
        {tenantId});
    return readAll(query);
}

std::optional<PaymentRecord> RentPayments::find(qint64 paymentId, const QSqlDatabase& db) {
    QSqlQuery query = Sql::exec(
        db,
        Sql::lines({PaymentColumns, QStringLiteral("FROM Payment"), QStringLiteral("WHERE PaymentID = ?;")}),
        {paymentId});
    std::vector<PaymentRecord> found = readAll(query);
    // Keyed by PaymentID, so the result has at most one row.
    if (found.empty())
        return std::nullopt;
    return found.front();
}

qint64 RentPayments::insert(const PaymentRecord& payment, const QSqlDatabase& db) {
    QVariantMap fields = writtenFields(payment);
    fields.insert(QStringLiteral("TenantID"), payment.tenantId);
    return Sql::insert(db, QStringLiteral("Payment"), fields);
}

void RentPayments::update(const PaymentRecord& payment, const QSqlDatabase& db) {
    // The row is chosen by payment.paymentId, so the record must carry the key of an existing
    // payment.
    Sql::update(db, QStringLiteral("Payment"), QStringLiteral("PaymentID"), payment.paymentId,
                writtenFields(payment));
}
