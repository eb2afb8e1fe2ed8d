/*
 * Writes the rent history as an RTF report: the subject's header and opener, the table header, and
 * the rent table and totals from RentHistoryTable without late fee rows, then the manager's
 * closer. document() wraps a copy of the object in a build callback, so the file is produced only
 * when that callback runs.
 */
#include "reports/rent_history_document.h"

#include "platform/platform.h"
#include "reports/rent_history_table.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

RentHistoryDocument::RentHistoryDocument(const TenantDocumentSubject& subject, bool refillCache)
    : m_subject(subject), m_refillCache(refillCache) {}

QString RentHistoryDocument::documentName(const TenantDocumentSubject& subject, const QDate& today) {
    return QStringLiteral("Rent History for ") + subject.fileName() + QStringLiteral(" as of ") +
           ReportOutput::datePart(today);
}

ReportDocument RentHistoryDocument::document() const {
    ReportDocument document;
    document.name = documentName(m_subject, CurrentDate());
    document.kind = ReportDocument::Kind::RtfReport;
    document.busyWhileBuilding = true;
    // The callback captures a copy by value, so it does not depend on this object still existing
    // when it runs.
    const RentHistoryDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

void RentHistoryDocument::write(QIODevice& output) const {
    TVornReport report(&output);
    m_subject.emitHeader(report);
    report.Clear();
    m_subject.addOpenerKeys(report);
    report.EmitSnippet(QStringLiteral("RentHistoryOpener.stf"));
    report.Clear();
    report.EmitSnippet(QStringLiteral("RentHistoryTableHeader.stf"));

    // The refill must come before the table is read, so that the table sees the recomputed cache.
    if (m_refillCache)
        m_subject.refillCache(true);
    // false leaves out the late fee rows, unlike the tenant statement.
    RentHistoryTable::read(m_subject, false)
        .write(report, QStringLiteral("RentHistoryTable.stf"), QStringLiteral("RentHistoryTableFooter.stf"));
    report.Clear();
    ReportValues::addManagerBlock(report, m_subject.manager);
    report.EmitSnippet(QStringLiteral("RentHistoryCloser.stf"));
}
