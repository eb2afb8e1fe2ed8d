#pragma once

#include "reports/report_document.h"
#include "reports/tenant_document_subject.h"

#include <QDate>

class QIODevice;
class TVornReport;

// The tenant statement: the rent history month by month with the payments
// received and the late fees, the account entries with their totals, and the
// rent, the account and the total still due.
class TenantStatementDocument {
public:
    // With `refillCache` the rent-due cache is computed again for the tenant
    // first; without, the document reads the cache as a report left it.
    TenantStatementDocument(const TenantDocumentSubject& subject, bool refillCache);

    // "Tenant Statement for First Last as of 6.15.2005".
    static QString documentName(const TenantDocumentSubject& subject, const QDate& today);

    // The document for the report output procedure, named after today.
    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...).
    void write(QIODevice& output) const;

private:
    void writeAccountHistory(TVornReport& report, Money* accountDue) const;

    TenantDocumentSubject m_subject;
    bool m_refillCache;
};
