/*
 * Reads and writes Fee rows on a given connection through the Sql helpers. Each read joins
 * EntryColumns, one condition with a single positional parameter and an ORDER BY clause, then
 * readAll maps the columns by position into AccountEntry values. The column list and readAll's
 * indexes must therefore stay in step. insert and update both write the fields from editedFields;
 * insert adds the tenant and, when set, the payment link.
 */
#include "accounts/account_entries.h"

#include "common/serial_date.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace {

// readAll reads these columns by index 0 to 9, so any column added or moved must change both
// places.
const QString EntryColumns = QStringLiteral(
    "SELECT FeeID, TenantID, ContractID, PaymentID, Date, Description, DeferredAmount, CreditAmount, "
    "PaidAmount, Retain");

std::vector<AccountEntry> readAll(QSqlQuery& query) {
    std::vector<AccountEntry> entries;
    while (query.next()) {
        AccountEntry entry;
        entry.feeId = query.value(0).toLongLong();
        entry.tenantId = query.value(1).toLongLong();
        entry.contractId = query.value(2).toLongLong();
        entry.paymentId = query.value(3).toLongLong();
        // Dates and amounts go through SerialDate::fromDb and Money::fromDb; any non-zero Retain
        // counts as true.
        entry.date = SerialDate::fromDb(query.value(4));
        entry.description = query.value(5).toString();
        entry.charge = Money::fromDb(query.value(6));
        entry.credit = Money::fromDb(query.value(7));
        entry.paid = Money::fromDb(query.value(8));
        entry.retain = query.value(9).toInt() != 0;
        entries.push_back(entry);
    }
    return entries;
}

// The entries whose field matches the value, in the given order.
std::vector<AccountEntry> select(const QSqlDatabase& db, const QString& condition, const QString& order,
                                 const QVariant& value) {
    // The condition must hold exactly one ?, bound to value; find passes an empty order.
    QSqlQuery query = Sql::exec(
        db,
        Sql::lines({EntryColumns, QStringLiteral("FROM Fee"), QStringLiteral("WHERE ") + condition, order}),
        {value});
    return readAll(query);
}

// Leaves out entries whose payment plus credit equals the charge: charge 50, paid 30, credit 20 is
// left out; charge 50, paid 30 stays.
const QString NetZeroSuffix = QStringLiteral(" AND (PaidAmount + CreditAmount <> DeferredAmount)");

// The fields an entry writes, the keys left out.
QVariantMap editedFields(const AccountEntry& entry) {
    // TenantID, FeeID and PaymentID are not here, so update never moves an entry to another tenant
    // or payment.
    return {{QStringLiteral("ContractID"), entry.contractId},
            {QStringLiteral("Date"), SerialDate::toDb(entry.date)},
            {QStringLiteral("Description"), entry.description},
            {QStringLiteral("DeferredAmount"), entry.charge.toDb()},
            {QStringLiteral("CreditAmount"), entry.credit.toDb()},
            {QStringLiteral("PaidAmount"), entry.paid.toDb()},
            {QStringLiteral("Retain"), entry.retain ? 1 : 0}};
}

} // namespace

std::vector<AccountEntry> AccountEntries::ofTenant(qint64 tenantId, const QSqlDatabase& db) {
    return select(db, QStringLiteral("TenantID = ?"), QStringLiteral("ORDER BY Date, FeeID;"), tenantId);
}

AccountTotals AccountEntries::totalsOf(qint64 tenantId, const QSqlDatabase& db) {
    QSqlQuery query = Sql::exec(
        db,
        Sql::lines({QStringLiteral("SELECT SUM(DeferredAmount), SUM(CreditAmount), SUM(PaidAmount)"),
                    QStringLiteral("FROM Fee"), QStringLiteral("WHERE TenantID = ?;")}),
        {tenantId});
    AccountTotals totals;
    // The aggregate returns one row; if none is read, the totals keep their defaults.
    if (query.next()) {
        totals.charges = Money::fromDb(query.value(0));
        totals.credits = Money::fromDb(query.value(1));
        totals.paid = Money::fromDb(query.value(2));
    }
    return totals;
}

std::optional<AccountEntry> AccountEntries::find(qint64 feeId, const QSqlDatabase& db) {
    // FeeID is the key, so at most one row comes back and the first is taken.
    const std::vector<AccountEntry> found = select(db, QStringLiteral("FeeID = ?"), QString(), feeId);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::vector<AccountEntry> AccountEntries::linkedTo(qint64 paymentId, const QSqlDatabase& db) {
    return select(db, QStringLiteral("PaymentID = ?"), QStringLiteral("ORDER BY FeeID;"), paymentId);
}

int AccountEntries::countLinkedTo(qint64 paymentId, const QSqlDatabase& db) {
    return Sql::scalar(db, QStringLiteral("SELECT COUNT(FeeID) AS FeeCount FROM Fee WHERE PaymentID = ?"),
                       {paymentId})
        .toInt();
}

std::vector<AccountEntry> AccountEntries::creditsOfContract(qint64 contractId, bool hideNetZero,
                                                            const QSqlDatabase& db) {
    // An entry with both a charge and a payment, for example charge 10 and paid 5, appears in both
    // this list and chargesOfContract's.
    return select(db,
                  QStringLiteral("(ContractID=?) AND ((PaidAmount > 0) OR (CreditAmount > 0))") +
                      (hideNetZero ? NetZeroSuffix : QString()),
                  QStringLiteral("ORDER BY Date, FeeID;"), contractId);
}

std::vector<AccountEntry> AccountEntries::chargesOfContract(qint64 contractId, bool hideNetZero,
                                                            const QSqlDatabase& db) {
    return select(db,
                  QStringLiteral("(ContractID=?) AND (DeferredAmount > 0)") +
                      (hideNetZero ? NetZeroSuffix : QString()),
                  QStringLiteral("ORDER BY Date, FeeID;"), contractId);
}

qint64 AccountEntries::insert(const AccountEntry& entry, const QSqlDatabase& db) {
    QVariantMap fields = editedFields(entry);
    fields.insert(QStringLiteral("TenantID"), entry.tenantId);
    // PaymentID is written only when it is positive, so a manually recorded entry leaves that
    // column out of the insert.
    if (entry.paymentId > 0)
        fields.insert(QStringLiteral("PaymentID"), entry.paymentId);
    return Sql::insert(db, QStringLiteral("Fee"), fields);
}

void AccountEntries::update(const AccountEntry& entry, const QSqlDatabase& db) {
    // The row is found by FeeID; its tenant and payment link stay as they were.
    Sql::update(db, QStringLiteral("Fee"), QStringLiteral("FeeID"), entry.feeId, editedFields(entry));
}

bool AccountEntries::remove(qint64 feeId, const QSqlDatabase& db) {
    QSqlQuery query = Sql::exec(db, QStringLiteral("DELETE FROM Fee WHERE FeeID = ?"), {feeId});
    // A count of 0 affected rows means no entry had that key.
    return query.numRowsAffected() > 0;
}
