#pragma once

#include "reports/cash_flow_details.h"

#include <QList>
#include <QString>

class CashFlowReport;

// The rows of the "Management Services Detail" as texts: one row per fee of
// the agreement that is above zero (monthly, per property, per unit, per
// bedroom, per rental space) with its fee, quantity, months and amount; the
// rates on the rent collected and on the other amounts collected; an empty
// row; then each management-service expense recorded in the window.
class ManagementServicesDetail {
public:
    struct Row {
        QString date;
        QString description;
        QString fee;
        QString quantity;
        QString months;
        QString amount;
    };

    static QList<Row> rows(const CashFlowReport& report, const QList<CashFlowDetails::LedgerItem>& recorded);
};
