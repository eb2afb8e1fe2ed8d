#pragma once

#include "data/dataset.h"
#include "data/table_cursor.h"

#include <QObject>

// The main window's datasets centred on the selected tenant: sqlTenant is the
// tenant list (its statement is built by the tenant browser) and its current
// row is the selected tenant; the detail datasets follow it.
class TenantDatasets : public QObject {
    Q_OBJECT
public:
    explicit TenantDatasets(QObject* parent = nullptr);

    Dataset* sqlTenant;
    // The selected tenant's own fields that the list does not hold (phones,
    // address, e-mail, school): its one row, following the list.
    Dataset* sqlSelectedTenant;
    TableCursor* tblTenant;
    TableCursor* tblContract;
    TableCursor* tblPayment;
    TableCursor* tblFee;
    TableCursor* tblTenantNote;
    TableCursor* tblContractComplexRent;
    TableCursor* tblMonth;
    Dataset* sqlTenantNote;
    Dataset* sqlPayment;
    Dataset* sqlFee;
    Dataset* sqlContract;
    Dataset* sqlContractLookup;
    Dataset* sqlCurrentAddress;
    Dataset* sqlFutureAddress;
    Dataset* sqlAllUnDeletedTenants;
    Dataset* sqlRent;

    // The key of the selected tenant, 0 when none is selected.
    qint64 selectedTenantId() const;

    // "BeginDate - EndDate" in the short date format.
    static QString dateRangeText(const QVariant& beginDate, const QVariant& endDate);
};
