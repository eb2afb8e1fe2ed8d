#pragma once

#include "qif/qif_file.h"

#include <QDate>
#include <QString>

class CashFlowReport;

// The money movements of a cash flow's month as a QIF file for the manager's
// or the owner's bank account. The manager's file holds one deposit of
// everything received, split by receipt; one payment per utility bill,
// property expense and deposit refund; and the check to the owner, split by
// kind. The owner's file holds that check alone, booked as a deposit.
//
// Every record's splits add up to its amount: where the receipts or the kinds
// of the check do not make up the whole (receipts of no or negative amount,
// withheld deposits the owner's statement does not count), a split
// "Adjustments" without category carries the difference.
class QifExport {
public:
    enum class Recipient { Manager, Owner };

    // The account category written on each kind of transaction; empty writes none.
    struct Categories {
        QString rent;
        QString utilities;
        QString otherReceipts;
        QString deposits;
        QString expense;
        QString managementFees;
        // The six categories of the program's settings.
        static Categories fromSettings();
    };

    // Reads the records behind the report's lines and builds the file.
    QifExport(const CashFlowReport& report, Recipient recipient, const Categories& categories,
              const QDate& today);

    const QifFile& file() const { return m_file; }
    Recipient recipient() const { return m_recipient; }
    int transactionCount() const { return m_transactions; }
    int splitCount() const { return m_splits; }
    // "3 (w/4 splits)", "1 (w/1 split)", "0".
    QString countText() const;
    // "Successfully exported 3 (w/4 splits) transactions".
    QString successMessage() const;

    // Whom the export is for: the property by property, the owner otherwise.
    const QString& exportedFor() const { return m_exportedFor; }
    // "March 2004".
    const QString& timePeriod() const { return m_timePeriod; }
    // "Marvane Transactions for Oak Hall for March 2004.qif"
    QString proposedFileName() const;
    // The kinds of transactions the file holds, as the history lists them.
    QString dataIncluded() const;
    QDate beginDate() const { return m_begin; }
    QDate endDate() const { return m_end; }

private:
    void addOpeningDeposit(const CashFlowReport& report);
    void addPayments(const CashFlowReport& report);
    void addCheck(const CashFlowReport& report);
    // Appends a split "Adjustments" when the splits fall short of the amount.
    void balance(QifFile::Record& record) const;
    void appendRecord(const QifFile::Record& record, bool counted);

    Recipient m_recipient;
    Categories m_categories;
    QDate m_today;
    QString m_ownerName;
    QString m_exportedFor;
    QString m_timePeriod;
    QString m_shortMonth;
    QDate m_begin;
    QDate m_end;
    QifFile m_file;
    int m_transactions = 0;
    int m_splits = 0;
};
