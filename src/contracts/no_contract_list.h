#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A tenant with rent payments or account entries and no contract at all, as
// the "Tenants with no contracts" window lists it: the name (last name, ", ",
// first name) and where the tenant is found, "Recycle Bin" or "Tenant List".
struct NoContractTenant {
    qint64 tenantId = 0;
    QString name;
    QString foundIn;
};

// The no-contract list: the tenants' entries, the list read straight from the
// database, and its export for the spreadsheet program.
namespace NoContractList {

// The report's file name without the extension (its full stop is the one
// before the extension): "Tenants with financial receipts and no contract".
QString reportName();

// The entry of each tenant, in the order given. A tenant without a Tenant row
// is named by "Tenant ID " + key + " not found" and found nowhere.
QList<NoContractTenant> describe(const QList<qint64>& tenantIds);
// Every tenant with a payment or an account entry and no contract, by TenantID.
QList<NoContractTenant> tenantsWithoutContracts();

// The grid of the window and of the export: name, where found.
QList<QStringList> gridRows(const QList<NoContractTenant>& tenants);

} // namespace NoContractList
