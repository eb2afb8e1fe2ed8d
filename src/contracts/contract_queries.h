#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The contract look-ups that the contract editor, the pages and the documents
// share. Each runs its own statement on the main database; dates are written
// into the statements as serial day numbers. Database failures raise DbError.
namespace ContractQueries {

// An existing contract of the tenant that overlaps a proposed period.
struct Clash {
    bool found = false;
    qint64 contractId = 0;
    QDate begin;
    QDate end;
};

// The tenant's first contract (other than excludedContract, 0 for none) that
// shares at least one day with begin ... end, both days included.
Clash TenantHasCurrentContract(qint64 tenantId, const QDate& begin, const QDate& end,
                               qint64 excludedContract);

// The dates on which a period is checked for free beds, one per month: the
// begin date in the first month, the end date in the last and the rent begin
// day in every month between.
QList<QDate> SampleDates(const QDate& begin, const QDate& end, int rentBeginDay);

// The largest number of other contracts on the unit (of the bedroom type when
// countByType) found on any sample date of begin ... end. Contracts of tenants
// in the recycle bin hold no bed. Uses the program's rent begin day. One
// statement reads the contracts of the whole period; the sample dates are
// counted from its rows.
int SpaceAvailable(qint64 unitId, int bedroomType, qint64 excludedContract, const QDate& begin,
                   const QDate& end, bool countByType = true);

// The season rents of the tenant's first contract (by begin and end date)
// overlapping the rent period of year and month; none without such a contract.
struct SeasonRents {
    Money ssRent;
    Money fwRent;
};
std::optional<SeasonRents> FirstContractRents(int month, int year, qint64 tenantId);
// The tenant has a contract overlapping the rent period of year and month.
bool HasContract(int month, int year, qint64 tenantId);
// The tenant has a complex contract overlapping the rent period, or a complex
// schedule row due in it.
bool HasComplexContract(int month, int year, qint64 tenantId);
// For a rent period in which the tenant has no contract: the latest contract
// ended before it, else the earliest one beginning after it; 0 when none.
qint64 NearestContractID(int year, int month, qint64 tenantId);
// The tenant's contract keys joined by ", " for IN lists; empty when none.
QString BuildContractString(qint64 tenantId);
// The FamilyContract flag of the contract's property.
bool UseFamilyContract(qint64 contractId);
// The owner (LandlordID) of the contract's property when that property is an
// active property with units; 0 otherwise.
qint64 ContractOwnerID(qint64 contractId);

} // namespace ContractQueries
