#pragma once

#include "common/money.h"
#include "reports/report_document.h"
#include "reports/tenant_document_subject.h"

#include <QDate>
#include <QList>

class QIODevice;
class TVornReport;

// The account report: every credit of the tenant's account (credits, amounts
// paid, a deposit kept on ended contracts) and every debit (charges, rent
// still due month by month, a deposit owed), the two totals and the balance,
// with the paragraph for a balance due or a refund.
class AccountReportDocument {
public:
    // One line of the credits or the debits table.
    struct Line {
        QString date;
        QString description;
        Money amount;
    };

    // With `refillCache` the rent-due cache is computed again for the tenant
    // first (long month names, the months with rent due).
    AccountReportDocument(const TenantDocumentSubject& subject, bool refillCache);

    // "Account Report for First Last as of 6.15.2005".
    static QString documentName(const TenantDocumentSubject& subject, const QDate& today);

    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...).
    void write(QIODevice& output) const;

    // What the tables hold, read after the cache is filled.
    struct Lines {
        QList<Line> credits;
        QList<Line> debits;
        Money creditTotal() const;
        Money debitTotal() const;
        // Negative when the tenant owes money.
        Money balance() const { return creditTotal() - debitTotal(); }
    };
    Lines lines() const;

    // The deposits paid less the deposits returned on the covered contracts
    // that ended before the day.
    static Money depositRetained(const QList<qint64>& contracts, qint64 endedBeforeDay);

private:
    static void writeTable(TVornReport& report, const QString& title, const QString& rowSnippet,
                           const QString& totalSnippet, const QString& prefix, const QList<Line>& lines,
                           Money total);

    TenantDocumentSubject m_subject;
    bool m_refillCache;
};
