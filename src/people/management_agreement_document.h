#pragma once

#include "people/management_agreement_terms.h"
#include "reports/report_document.h"
#include "reports/report_values.h"

#include <QList>
#include <QString>

class Dataset;
class QIODevice;
class TVornReport;

// The management agreement as an RTF document: the header, the opener with
// the owner's address, one table row per unit of the owner's active
// properties, the terms, the fees charged (or the "none" paragraph) and the
// closer with the manager block. It prints the terms it is given, which the
// agreement window takes from its controls, saved or not.
class ManagementAgreementDocument {
public:
    struct Owner {
        QString fullName;
        QString address;
        QString cityStateZip;
    };
    struct Unit {
        QString property;
        QString unit;
        QString address;
    };

    static inline const QString NoProperties = QStringLiteral("No properties entered");

    ManagementAgreementDocument(const ManagementAgreementTerms& terms, const Owner& owner,
                                const QList<Unit>& units, const ReportValues::ManagerBlock& manager);

    // The owner on the current row of an owner dataset; every text empty
    // when there is none.
    static Owner ownerOf(const Dataset& owners);
    // FirstName, MiddleName when there is one, LastName; empty without an owner.
    static QString fullNameOf(const Dataset& owners);
    // Every row of the owner's units (sqlOwnerProperties), in its order.
    static QList<Unit> unitsOf(const Dataset& ownerProperties);
    // "Management Agreement with " + the name without the characters a file
    // name cannot hold.
    static QString documentName(const QString& ownerFullName);

    // The document for the report output procedure.
    ReportDocument document() const;
    // Writes the whole document; raises ReportError (missing snippet, ...).
    void write(QIODevice& output) const;

private:
    void emitHeader(TVornReport& report) const;
    void emitOpener(TVornReport& report) const;
    void emitProperties(TVornReport& report) const;
    void emitTerms(TVornReport& report) const;
    void emitFees(TVornReport& report) const;
    void emitCloser(TVornReport& report) const;

    ManagementAgreementTerms m_terms;
    Owner m_owner;
    QList<Unit> m_units;
    ReportValues::ManagerBlock m_manager;
};
