#pragma once

#include "common/money.h"
#include "reports/report_document.h"
#include "reports/report_values.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// The contract form: a lease form, a template of its own per school edition
// and year ("Contract" + version code + year + ".stf", or "Contract" + year
// for the generic form of a property that uses it), filled in with every
// value of one contract, its tenant, rental, owner and manager.
class ContractFormDocument {
public:
    // Reads the contract with its tenant, rental and owner; nothing when
    // there is no such contract.
    static std::optional<ContractFormDocument> read(qint64 contractId,
                                                    const ReportValues::ManagerBlock& manager);

    // The form's year: 2000 for a contract beginning before 2000, else the
    // begin year but not later than the newest form available ("Latest Year").
    int year() const { return m_year; }
    bool isGeneric() const { return m_generic; }
    // The template file: template directory + "Contract[code]<year>.stf".
    QString templatePath() const;
    bool templateExists() const;
    // "[code ]Contract <year> for First Last".
    QString documentName() const;

    ReportDocument document() const;
    // Writes the template filled in; raises ReportError "Could not find
    // contract template: " + path when the template is missing.
    void write(QIODevice& output) const;

    // Every key of the form with its value, in the order they are added.
    const QList<QPair<QString, QString>>& keys() const { return m_keys; }
    // The owner of the contract's property (its Building.LandlordID).
    qint64 ownerId() const { return m_ownerId; }
    // A school form from 2003 on whose owner has no complete secondary
    // contact (name, address and phone): the user is offered to enter it.
    bool asksForSecondaryContact() const { return m_asksForSecondaryContact; }
    // The question that offers it.
    static QString secondaryContactQuestion();
    // What could not be found while reading (the owner), one message each time.
    const QStringList& problems() const { return m_problems; }

    // "May - August: $350 per month;   September - April: $300 per month."
    static QString seasonSchedule(int ssBeginMonth, int fwBeginMonth, Money ssRent, Money fwRent);
    // "1st", "22nd", "13th".
    static QString dayWithSuffix(int day);
    // "350", "412.5": the amount in its shortest plain form.
    static QString shortestAmount(Money amount);

private:
    ContractFormDocument() = default;
    void add(const QString& name, const QString& value);

    QString m_templateName;
    QString m_documentName;
    int m_year = 2000;
    bool m_generic = false;
    qint64 m_ownerId = 0;
    bool m_asksForSecondaryContact = false;
    QList<QPair<QString, QString>> m_keys;
    QStringList m_problems;
};
