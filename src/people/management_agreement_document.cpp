/*
 * Turns agreement terms, an owner, the owner's units and the manager block into an RTF report by
 * filling placeholder snippets in a fixed order. The static helpers copy owner and unit text out
 * of datasets, so the document holds plain values and needs no live cursor. document() packs a
 * copy into the build callback. write() then emits the header, opener, properties table, terms,
 * fees and closer on one report, in that order. Most sections clear the report's values before
 * adding their own.
 */
#include "people/management_agreement_document.h"

#include "common/regional.h"
#include "data/dataset.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

namespace {
const QString X = QStringLiteral("X");

// One snippet per money fee, indexed by the Fee enum in the same order as FeeFields. For example,
// PerUnit pairs the FeePerUnit placeholder with ManagementAgreementFeePerUnit.stf.
const std::array<QString, ManagementAgreementTerms::FeeCount> MoneyFeeSnippets = {
    QStringLiteral("ManagementAgreementFeePerMonth.stf"),
    QStringLiteral("ManagementAgreementFeePerProperty.stf"),
    QStringLiteral("ManagementAgreementFeePerUnit.stf"),
    QStringLiteral("ManagementAgreementFeePerBedroom.stf"),
    QStringLiteral("ManagementAgreementFeePerRental.stf")};

QString placeholder(const QString& name) {
    // Wraps a bare name in the report's placeholder form, so the names built below from strings
    // match those in the snippets.
    return TVornReport::placeholder(name);
}
} // namespace

ManagementAgreementDocument::ManagementAgreementDocument(const ManagementAgreementTerms& terms,
                                                         const Owner& owner, const QList<Unit>& units,
                                                         const ReportValues::ManagerBlock& manager)
    : m_terms(terms), m_owner(owner), m_units(units), m_manager(manager) {}

QString ManagementAgreementDocument::fullNameOf(const Dataset& owners) {
    if (owners.isEmpty())
        return QString();
    return ReportValues::personName(owners.text(QStringLiteral("FirstName")),
                                    owners.text(QStringLiteral("MiddleName")),
                                    owners.text(QStringLiteral("LastName")));
}

ManagementAgreementDocument::Owner ManagementAgreementDocument::ownerOf(const Dataset& owners) {
    if (owners.isEmpty())
        return {};
    // An empty dataset gives an Owner whose three texts are all empty.
    auto text = [&owners](const char* field) { return owners.text(QLatin1String(field)); };
    return {fullNameOf(owners), ReportValues::addressLine(text("Address1"), text("Address2")),
            ReportValues::cityStateZip(text("City"), text("State"), text("Zip"))};
}

QList<ManagementAgreementDocument::Unit>
ManagementAgreementDocument::unitsOf(const Dataset& ownerProperties) {
    QList<Unit> units;
    for (int row = 0; row < ownerProperties.rowCount(); ++row) {
        auto text = [&](const char* field) {
            // Reads row by index, so every unit row is taken regardless of the dataset's current
            // row.
            return ownerProperties.value(row, QLatin1String(field)).toString();
        };
        // The address column joins the address line, a comma and space, and the city/state/zip
        // text.
        units.append({text("BuildingName"), text("UnitName"),
                      ReportValues::addressLine(text("AddressLine1"), text("AddressLine2")) +
                          QStringLiteral(", ") +
                          ReportValues::cityStateZip(text("City"), text("State"), text("Zip"))});
    }
    return units;
}

QString ManagementAgreementDocument::documentName(const QString& ownerFullName) {
    return QStringLiteral("Management Agreement with ") + ReportOutput::namePart(ownerFullName);
}

ReportDocument ManagementAgreementDocument::document() const {
    ReportDocument document;
    document.name = documentName(m_owner.fullName);
    document.kind = ReportDocument::Kind::RtfReport;
    // The copy is captured by value, so the build callback still works once this object is gone.
    const ManagementAgreementDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

void ManagementAgreementDocument::write(QIODevice& output) const {
    // All sections write through this one report, so the order of these calls is the order of the
    // sections in the output.
    TVornReport report(&output);
    emitHeader(report);
    emitOpener(report);
    emitProperties(report);
    emitTerms(report);
    emitFees(report);
    emitCloser(report);
}

void ManagementAgreementDocument::emitHeader(TVornReport& report) const {
    report.Clear();
    report.Add(QStringLiteral("[$ManagerName$]"), m_manager.name);
    // The header's Property value is set empty.
    report.Add(QStringLiteral("[$Property$]"), QString());
    report.EmitSnippet(QStringLiteral("Header.stf"));
}

void ManagementAgreementDocument::emitOpener(TVornReport& report) const {
    report.Clear();
    report.Add(QStringLiteral("[$TodaysDate$]"), ReportValues::todaysDate());
    report.Add(QStringLiteral("[$OwnerName$]"), m_owner.fullName);
    report.Add(QStringLiteral("[$OwnerAddress$]"), m_owner.address);
    report.Add(QStringLiteral("[$OwnerCityStateZip$]"), m_owner.cityStateZip);
    report.Add(QStringLiteral("[$ManagerName$]"), m_manager.name);
    report.EmitSnippet(QStringLiteral("ManagementAgreementOpener.stf"));
}

void ManagementAgreementDocument::emitProperties(TVornReport& report) const {
    // An owner without units still gets one row, so the table is never empty.
    const QList<Unit> rows = m_units.isEmpty() ? QList<Unit>{{NoProperties, QString(), QString()}} : m_units;
    // EmitTable calls the callback once per row index, and the callback sets the three row values
    // for that row.
    report.EmitTable(QStringLiteral("ManagementAgreementPropertiesTable.stf"), int(rows.size()),
                     [&](int row) {
                         report.Add(QStringLiteral("[$PropertyName$]"), rows.at(row).property);
                         report.Add(QStringLiteral("[$UnitName$]"), rows.at(row).unit);
                         report.Add(QStringLiteral("[$UnitAddress$]"), rows.at(row).address);
                     });
}

void ManagementAgreementDocument::emitTerms(TVornReport& report) const {
    report.Clear();
    for (int item = 0; item < ManagementAgreementTerms::ItemCount; ++item) {
        // Each item sets a pair of marks: A<n> when the manager retains it, B<n> when not. For
        // example, Rent retained sets A1 to X and leaves B1 empty.
        const bool retained = m_terms.retainedByManager[item];
        report.Add(placeholder(QStringLiteral("A%1").arg(item + 1)), retained ? X : QString());
        report.Add(placeholder(QStringLiteral("B%1").arg(item + 1)), retained ? QString() : X);
    }
    report.Add(QStringLiteral("[$SSBeginMonth$]"), Regional::monthName(m_terms.ssBeginMonth));
    report.Add(QStringLiteral("[$FWBeginMonth$]"), Regional::monthName(m_terms.fwBeginMonth));
    // OwnerName is set again here and not cleared afterwards, which the "none" fee paragraph
    // relies on.
    report.Add(QStringLiteral("[$OwnerName$]"), m_owner.fullName);
    report.EmitSnippet(QStringLiteral("ManagementAgreementTerms.stf"));
}

void ManagementAgreementDocument::emitFees(TVornReport& report) const {
    if (!m_terms.chargesAnyFee()) {
        // No clear: the owner's name of the terms fills this paragraph too.
        report.EmitSnippet(QStringLiteral("ManagementAgreementFeeNone.stf"));
        return;
    }
    for (int fee = 0; fee < ManagementAgreementTerms::FeeCount; ++fee) {
        // Fees of zero or less are skipped. Each charged fee gets its own cleared report and its
        // own paragraph.
        if (m_terms.fees[fee] <= Money())
            continue;
        report.Clear();
        report.Add(placeholder(ManagementAgreementTerms::FeeFields[fee]),
                   ReportValues::money(m_terms.fees[fee]));
        report.EmitSnippet(MoneyFeeSnippets[fee]);
    }
    // Each rate name serves as both the placeholder and part of the snippet name. For example,
    // FeePerRent uses ManagementAgreementFeePerRent.stf.
    const std::pair<QString, ScaledDecimal> rates[] = {
        {QStringLiteral("FeePerRent"), m_terms.feePerRentPercent},
        {QStringLiteral("FeePerOther"), m_terms.feePerOtherPercent}};
    for (const auto& [name, percent] : rates) {
        if (percent.units() <= 0)
            continue;
        report.Clear();
        // The value is the percentage, not the fraction: 8.50 gives 8.5.
        report.Add(placeholder(name), ReportValues::percent(percent.toDouble()));
        report.EmitSnippet(QStringLiteral("ManagementAgreement") + name + QStringLiteral(".stf"));
    }
}

void ManagementAgreementDocument::emitCloser(TVornReport& report) const {
    report.Clear();
    // The manager block supplies the values of the closer's signature part.
    ReportValues::addManagerBlock(report, m_manager);
    report.EmitSnippet(QStringLiteral("ManagementAgreementCloser.stf"));
}
