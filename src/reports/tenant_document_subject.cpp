/*
 * Gathers, through queries on the main connection, what a tenant document prints about its tenant,
 * and offers the pieces that the documents share. read is called once to fill the struct. While
 * writing, the documents then use emitHeader, addOpenerKeys, accountEntries and refillCache.
 * emitHeader and addOpenerKeys work only on the stored fields, while accountEntries and
 * refillCache go back to the database. The static helpers answer single questions for callers that
 * choose the contracts and the property before calling read.
 */
#include "reports/tenant_document_subject.h"

#include "accounts/account_entries.h"
#include "accounts/rent_due_cache_filler.h"
#include "common/serial_date.h"
#include "contracts/contract_tab_rule.h"
#include "data/connections.h"
#include "data/sql.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

#include <QPair>
#include <QSqlQuery>

TenantDocumentSubject TenantDocumentSubject::read(qint64 tenantId, const QList<qint64>& contracts,
                                                  const QString& property,
                                                  const ReportValues::ManagerBlock& manager) {
    TenantDocumentSubject subject;
    subject.tenantId = tenantId;
    QSqlQuery tenant = Sql::exec(Connections::main(),
                                 QStringLiteral("SELECT FirstName, MiddleName, LastName FROM Tenant "
                                                "WHERE TenantID = ?"),
                                 {tenantId});
    // With no matching row the three names stay empty, but the address block is still read for the
    // id.
    if (tenant.next()) {
        subject.firstName = tenant.value(0).toString();
        subject.middleName = tenant.value(1).toString();
        subject.lastName = tenant.value(2).toString();
    }
    subject.address = ReportValues::tenantAddressBlock(tenantId);
    // The caller's list is used as given, without checking that those contracts belong to the
    // tenant; only an empty list asks the database.
    subject.contracts = contracts.isEmpty() ? contractsOf(tenantId) : contracts;
    if (subject.contracts.isEmpty())
        subject.contracts = {0};
    subject.property = property;
    subject.manager = manager;
    return subject;
}

QList<qint64> TenantDocumentSubject::contractsOf(qint64 tenantId) {
    QSqlQuery query =
        Sql::exec(Connections::main(), QStringLiteral("SELECT ContractID FROM Contract WHERE (TenantID = ?)"),
                  {tenantId});
    QList<qint64> contracts;
    while (query.next())
        contracts << query.value(0).toLongLong();
    return contracts;
}

QString TenantDocumentSubject::currentProperty(qint64 tenantId, const QDate& today) {
    // The contracts in the order of the Contract page.
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.BeginDate, Contract.EndDate, Building.Name"),
                    QStringLiteral("FROM Contract INNER JOIN Building ON Contract.BuildingID = "
                                   "Building.BuildingID"),
                    QStringLiteral("WHERE Contract.TenantID = ?"),
                    QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate, Building.Name")}),
        {tenantId});
    // periods and properties are parallel lists filled from the same row, so the index
    // SelectContractTab returns picks the building of that contract.
    QList<QPair<QDate, QDate>> periods;
    QStringList properties;
    while (query.next()) {
        periods.append({SerialDate::fromDb(query.value(0)), SerialDate::fromDb(query.value(1))});
        properties << query.value(2).toString();
    }
    const int shown = SelectContractTab(periods, today);
    // A negative index, as for a tenant without contracts, gives an empty property.
    return shown < 0 ? QString() : properties.at(shown);
}

QString TenantDocumentSubject::propertyOf(qint64 contractId) {
    return Sql::scalar(
               Connections::main(),
               QStringLiteral("SELECT Building.Name FROM Contract INNER JOIN Building ON "
                              "Contract.BuildingID = Building.BuildingID WHERE Contract.ContractID = ?"),
               {contractId})
        .toString();
}

QString TenantDocumentSubject::fullName() const {
    return ReportValues::personName(firstName, middleName, lastName);
}

QString TenantDocumentSubject::fileName() const {
    // The middle name is left out here, unlike in fullName.
    return ReportOutput::namePart(firstName + QLatin1Char(' ') + lastName);
}

std::vector<AccountEntry> TenantDocumentSubject::accountEntries() const {
    std::vector<AccountEntry> covered;
    // Keeps the order ofTenant gives and drops entries of contracts not covered; with {0} only
    // entries whose contract id is 0 remain.
    for (const AccountEntry& entry : AccountEntries::ofTenant(tenantId))
        if (contracts.contains(entry.contractId))
            covered.push_back(entry);
    return covered;
}

void TenantDocumentSubject::refillCache(bool shortMonthNamesAndAllMonths) const {
    // The cache is cleared as a whole before the filler appends this tenant, so rows computed
    // earlier for any tenant do not remain.
    RentDueCacheFiller::clear();
    RentDueCacheFiller filler;
    // One flag sets both options, so short names always come with all months and long names with
    // due months only.
    filler.setShortMonthNames(shortMonthNamesAndAllMonths);
    filler.setIncludeAllMonths(shortMonthNamesAndAllMonths);
    filler.append({{tenantId, lastName, firstName}});
}

void TenantDocumentSubject::emitHeader(TVornReport& report) const {
    // Clear comes first so that keys left from a previous snippet do not fill placeholders in the
    // header.
    report.Clear();
    report.Add(QStringLiteral("[$ManagerName$]"), manager.name);
    report.Add(QStringLiteral("[$Property$]"), property);
    report.EmitSnippet(QStringLiteral("Header.stf"));
}

void TenantDocumentSubject::addOpenerKeys(TVornReport& report) const {
    // Adds without calling Clear, so the caller clears first and may add more keys before emitting
    // the opener.
    report.Add(QStringLiteral("[$TodaysDate$]"), ReportValues::todaysDate());
    report.Add(QStringLiteral("[$TenantName$]"), fullName());
    ReportValues::addTenantAddressBlock(report, address);
}
