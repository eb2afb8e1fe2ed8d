#pragma once

#include "contracts/no_contract_list.h"

#include <QList>
#include <QString>

// The contract assignment: walks every rent payment or every account entry
// in tenant order and, where the row's ContractID is not one of its tenant's
// contracts, writes the tenant's best contract for the row's month and year
// (payments) or date (account entries). Tenants for whom no contract at all
// is found keep their rows unchanged and are listed, each once. Rows that
// already name one of their tenant's contracts are left alone, so a second
// run changes nothing more. All of a run is one transaction.
class ContractAssignment {
public:
    enum class Table { Payment, Fee };

    struct Result {
        int examined = 0;
        int assigned = 0;
        QList<NoContractTenant> noContract;
    };

    // "Payment" or "Fee".
    static QString tableName(Table table);
    // The field whose date finds the best contract: none for payments (their
    // month and year), "Date" for account entries.
    static QString dateFieldName(Table table);

    // Raises DbError and writes nothing when the database fails.
    static Result run(Table table);
};
