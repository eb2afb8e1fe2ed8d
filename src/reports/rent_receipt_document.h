#pragma once

#include "accounts/payment_record.h"
#include "reports/report_document.h"
#include "reports/tenant_document_subject.h"

#include <optional>

class QIODevice;

// The rent receipt for one recorded rent payment: who paid how much, when,
// with which check, for which month and rental, signed by the manager.
class RentReceiptDocument {
public:
    RentReceiptDocument(const PaymentRecord& payment, const TenantDocumentSubject& tenant,
                        const QString& property, const QString& unit);

    // The receipt of a payment; nothing when there is no such payment.
    static std::optional<RentReceiptDocument> read(qint64 paymentId,
                                                   const ReportValues::ManagerBlock& manager);

    // "Rent Receipt June 2005 for First Last".
    QString documentName() const;
    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...).
    void write(QIODevice& output) const;

    const QString& property() const { return m_property; }
    const QString& unit() const { return m_unit; }

private:
    PaymentRecord m_payment;
    TenantDocumentSubject m_tenant;
    QString m_property;
    QString m_unit;
};
