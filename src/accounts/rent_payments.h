#pragma once

#include "accounts/payment_record.h"
#include "data/connections.h"

#include <QSqlDatabase>

#include <optional>
#include <vector>

// The Payment rows of the main database: a tenant's payments, one payment by
// its key and the single-row writes of the payment windows. Database failures
// raise DbError. A payment with its account entries is written by
// RentPaymentPosting.
class RentPayments {
public:
    // The tenant's payments in the order of the Rent History: year, month, payment date.
    static std::vector<PaymentRecord> ofTenant(qint64 tenantId, const QSqlDatabase& db = Connections::main());
    static std::optional<PaymentRecord> find(qint64 paymentId, const QSqlDatabase& db = Connections::main());

    // Inserts the payment (its paymentId is ignored) and returns the new PaymentID.
    static qint64 insert(const PaymentRecord& payment, const QSqlDatabase& db = Connections::main());
    // Writes what the "Edit Rent" window edits: contract, month, year, check
    // number, both dates, rent, utilities, comments and the two flags.
    static void update(const PaymentRecord& payment, const QSqlDatabase& db = Connections::main());
};
