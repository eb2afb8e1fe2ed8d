#pragma once

#include "data/connections.h"
#include "data/dataset.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TenantDatasets;

// The logic of the main window's tenant browser: the eight tenant views and
// their conditions, the rental filter, the statement of the tenant list, the
// current-rental and future-contract queries, the texts of the no-tenant panel
// and the look-ups that documents use (owner name, owner contact, tenant
// address). The window puts these into its controls; nothing here touches a
// widget.
namespace TenantViews {

// The entries of cboTenantList, by index.
enum View {
    AllTenants = 0,
    CurrentContracts,
    FutureContracts,
    PastContracts,
    BeginInNextDays,
    EndInNextDays,
    BeganInLastDays,
    EndedInLastDays,
    ViewCount
};

// The text of one entry; entries 4 to 7 carry the day count.
QString viewText(int view, int displayDays);
// All eight entries.
QStringList viewTexts(int displayDays);
// All eight entries with programSettings().DisplayDays.
QStringList viewTexts();

// The condition on the tenant's contracts for a view, with today's serial day
// number and the day count written as whole numbers; empty for "All Tenants"
// and for an index outside the list.
QString viewCondition(int view, const QDate& today, int displayDays);
// The same with CurrentDate() and programSettings().DisplayDays.
QString viewCondition(int view);

// The rental filter of cboRental: "All Rentals" and then "Building:  Unit"
// for every unit of an active property, with the units' identifiers in the
// same order (entry i >= 1 stands for unitIds[i - 1]).
inline const QString AllRentals = QStringLiteral("All Rentals");
struct RentalFilter {
    QStringList entries;
    QList<qint64> unitIds;
};
RentalFilter rentalFilter(const QSqlDatabase& db = Connections::main());
// The entry to select after the list was rebuilt: the previous one while it
// exists, else "All Rentals" (an index below 0 counts as 0).
int rentalIndexToSelect(int previousIndex, const RentalFilter& filter);
// The unit an entry stands for; none for "All Rentals" or no entry.
std::optional<qint64> rentalUnit(const RentalFilter& filter, int index);

// The statement of the tenant list (sqlTenant) for a view condition (empty
// for "All Tenants") and the unit of the rental filter (none for "All
// Rentals"). Tenants in the recycle bin are never listed; with a view
// condition, contracts on inactive properties don't count. Rows come in the
// order of the grid: by last name, first name, middle name. The list holds
// the key and the grid's columns only: the selected tenant's other fields
// are read alone (sqlSelectedTenant), so that a list of tens of thousands of
// tenants stays small.
QString tenantStatement(const QString& viewCondition, std::optional<qint64> unitId);
// Gives sqlTenant that statement and opens it on the row startRow chooses (the
// first when none); true when a tenant is listed. Raises DbError when the
// statement fails.
bool openTenantList(TenantDatasets& tenants, const QString& viewCondition, std::optional<qint64> unitId,
                    const std::function<int(const Dataset&)>& startRow = {});

// The no-tenant panel shown when the list is empty.
inline const QString NoTenantHeading = QStringLiteral("No tenant is selected.");
inline const QString CriteriaExcludeAllText = QStringLiteral(
    "The criteria you selected in either the Tenants or the Rental drop-down list excludes all tenants.");
inline const QString TenantsLinkText = QStringLiteral("Tenants");
inline const QString RentalLinkText = QStringLiteral("Rental");
inline const QString NoTenantsEnteredText = QStringLiteral("No tenants have been entered into Marvane.");
inline const QString AddTenantLinkText = QStringLiteral("Add a tenant now.");
// Which texts the panel shows: the criteria text with the links "Tenants"
// and "Rental" while some tenant is outside the recycle bin, else the
// no-tenants text with the link "Add a tenant now.".
enum class NoTenantCase { CriteriaExcludeAll, NoTenantsEntered };
NoTenantCase noTenantCase(const QSqlDatabase& db = Connections::main());

// The current-rental query (sqlCurrentAddress): the selected tenant's
// contracts in force on `today` with their unit and property. Building and
// unit names come as BuildingName and UnitName.
QString currentAddressStatement(const QDate& today);
// The future-contract query (sqlFutureAddress): contracts beginning after `today`.
QString futureAddressStatement(const QDate& today);
// Builds both statements once with today's date and lets both queries follow
// the selected tenant (they reopen whenever sqlTenant moves).
void setUpAddressQueries(TenantDatasets& tenants, const QDate& today);

// "First Last" of the selected tenant of the list, as the captions use it.
QString tenantName(const Dataset& tenantList);
// "This contract was transferred from First Last" when that tenant exists,
// else empty text.
QString transferNote(const QVariant& transferredFromTenantId, const QSqlDatabase& db = Connections::main());

// The owner's name of an active property with units: first, middle (when
// there is one) and last name. Shows an error for an unknown property and a
// warning for a property without a valid owner; empty text then.
QString OwnerName(qint64 buildingId);
// The secondary contact to print for an owner's rentals; kind is "Name",
// "Address" or "Phone" in any case. The owner's own contact when it uses a
// specific one, else the settings' Contact Name, Address or Phone. Shows an
// error and returns empty text when the identifier is not an owner's.
QString GetContactInfo(const QString& kind, qint64 landlordId);

// The five address texts of a tenant.
struct PostalAddress {
    QString addressLine1;
    QString addressLine2;
    QString city;
    QString state;
    QString zip;
};
// The selected tenant's address: its unit's address while a contract is in
// force today, else its permanent address.
PostalAddress TenantAddress(const Dataset& tenantList);

} // namespace TenantViews
