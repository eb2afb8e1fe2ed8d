/*
 * Writes or deletes one contract through the caller's TableCursor, with the contract's
 * ContractComplexRent rows and the vacancy update flag, all inside one Transaction on the cursor's
 * database. Only commit() at the end makes the changes stand, so a DbError thrown on the way
 * leaves nothing written.
 */
#include "contracts/contract_posting.h"

#include "common/serial_date.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/transaction.h"
#include "data/vacancy_status.h"

namespace ContractPosting {

namespace {

QVariant yesNo(bool value) {
    return value ? 1 : 0;
}

// A contract written or deleted changes the vacancies: the vacancy data is built again.
void markVacancyStale(const TableCursor& contracts) {
    VacancyStatus::setUpdateNeeded(contracts.database(), true);
}

} // namespace

qint64 PostContract(TableCursor& contracts, const ContractRecord& r,
                    const QList<ContractSchedule::Row>& schedule) {
    // The transaction is opened before any field is set, so the row, its schedule and the vacancy
    // flag commit or fail together.
    Transaction transaction(contracts.database());
    contracts.setField(QStringLiteral("HasBeenViewed"), yesNo(false));
    const QVariantMap fields = r.toFields();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        contracts.setField(field.key(), field.value());
    // The schedule rows are keyed by the contract's ID, so they can be written only after post()
    // has returned that key.
    const qint64 contractId = contracts.post();
    ContractSchedule::replaceRows(contracts.database(), contractId, schedule);
    markVacancyStale(contracts);
    transaction.commit();
    return contractId;
}

bool DeleteContract(TableCursor& contracts, qint64 contractId) {
    // The cursor is moved onto the contract before any transaction is opened; a contract it cannot
    // find returns false and leaves the database untouched.
    if (!contracts.locate(contracts.keyField(), contractId))
        return false;
    Transaction transaction(contracts.database());
    contracts.remove();
    // Schedule rows have to be removed by key here, since remove() deletes only the Contract row.
    Sql::execNamed(contracts.database(),
                   Sql::lines({QStringLiteral("DELETE"), QStringLiteral("FROM ContractComplexRent"),
                               QStringLiteral("WHERE ContractID=:ContractID")}),
                   {{QStringLiteral("ContractID"), contractId}});
    markVacancyStale(contracts);
    transaction.commit();
    return true;
}

} // namespace ContractPosting
