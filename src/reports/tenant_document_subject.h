#pragma once

#include "accounts/account_entry.h"
#include "reports/report_values.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

class TVornReport;

// The tenant a document describes and what it prints about the tenant: the
// names, the address block, the contracts the document covers, the property
// of its header and the manager. Read once, before the document is built.
struct TenantDocumentSubject {
    qint64 tenantId = 0;
    QString firstName;
    QString middleName;
    QString lastName;
    ReportValues::AddressBlock address;
    // The contracts covered; {0} for a tenant without contracts, so that the
    // document comes out with empty tables.
    QList<qint64> contracts;
    QString property;
    ReportValues::ManagerBlock manager;

    // Reads the tenant (every text empty when there is no such tenant).
    // Empty `contracts` covers all the tenant's contracts.
    static TenantDocumentSubject read(qint64 tenantId, const QList<qint64>& contracts,
                                      const QString& property, const ReportValues::ManagerBlock& manager);

    // The tenant's contracts in the order the database keeps them.
    static QList<qint64> contractsOf(qint64 tenantId);
    // The property of the contract the Contract page shows first for the
    // tenant (the one in force today, else the next, else the last); empty
    // without contracts.
    static QString currentProperty(qint64 tenantId, const QDate& today);
    // The property of a contract; empty when there is none.
    static QString propertyOf(qint64 contractId);

    // FirstName, MiddleName when there is one, LastName.
    QString fullName() const;
    // FirstName + " " + LastName without the characters a file name cannot hold.
    QString fileName() const;

    // The account entries of the covered contracts, by date.
    std::vector<AccountEntry> accountEntries() const;

    // Empties the rent-due cache and computes the tenant's rows again:
    // short month names and every month with rent or payments for the rent
    // tables, long names and only the months with rent due for the account report.
    void refillCache(bool shortMonthNamesAndAllMonths) const;

    // "Header.stf" with the manager and the property.
    void emitHeader(TVornReport& report) const;
    // The opener's keys: today's date line, the tenant's full name and address.
    void addOpenerKeys(TVornReport& report) const;
};
