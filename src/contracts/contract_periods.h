#pragma once

#include <QList>
#include <QString>

// A tenant's contracts as the "Select Contract" window lists them: by begin
// date, each with its period ("8/15/2004 - 5/15/2005").
struct ContractPeriod {
    qint64 contractId = 0;
    QString period;

    static QList<ContractPeriod> ofTenant(qint64 tenantId);
};
