#pragma once

#include "common/money.h"
#include "reports/report_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A current contract that its tenant offers for sale.
struct ContractForSale {
    qint64 contractId = 0;
    QString propertyName;
    QString unitName;
    QDate beginDate;
    QDate endDate;
    Money fwRent;
    Money ssRent;
    QString tenantName;  // first name, blank, last name
    QString phoneNumber; // the unit's telephone
    QString comment;

    // "8/1/2004 - 5/31/2005".
    QString contractRange() const;
    // The eight values as the list shows them.
    QStringList cells() const;
};

// The contracts offered for sale that run today (begin on or before today,
// end on or after it), tenants in the recycle bin included, by property and
// unit name, and their tab-separated export.
class ContractsForSale {
public:
    // "Property", "Unit", "Contract Date Range", "FW Rent", "SS Rent",
    // "Current Tenant", "Phone", "Comment".
    static const QStringList Header;

    // Raises DbError.
    static QList<ContractForSale> on(const QDate& today);

    // The title line, then one line per contract, every value followed by a
    // tab. Raises ReportError when the device refuses.
    static void write(QIODevice& output, const QList<ContractForSale>& contracts);
    // "Contracts For Sale as of 3.15.2004", written with the list of the moment.
    static ReportDocument document(const QList<ContractForSale>& contracts, const QDate& today);
};
