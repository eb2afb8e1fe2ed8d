#pragma once

#include "reports/report_document.h"
#include "reports/tenant_document_subject.h"

#include <QDate>

class QIODevice;

// The rent history: the rent part of the tenant statement on its own, month
// by month with the payments received (no late fees, no account entries).
class RentHistoryDocument {
public:
    // With `refillCache` the rent-due cache is computed again for the tenant first.
    RentHistoryDocument(const TenantDocumentSubject& subject, bool refillCache);

    // "Rent History for First Last as of 6.15.2005".
    static QString documentName(const TenantDocumentSubject& subject, const QDate& today);

    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...).
    void write(QIODevice& output) const;

private:
    TenantDocumentSubject m_subject;
    bool m_refillCache;
};
