#pragma once

#include "accounts/account_entry.h"
#include "accounts/account_totals.h"
#include "common/money.h"
#include "common/widgets/record_page.h"
#include "contracts/contract_choices.h"

#include <QDate>

class Dataset;
class DatasetGrid;
class MoneyField;
class MoneyLabel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RecordDetailsPane;

// The "Account" page of the main window: the "New Account Entry" input group
// (date, description, the three amounts, "For Contract", "Retained by
// Manager", "Record New Account Entry"), the "Account History" group with its
// totals row, the grid of the tenant's entries and the selected entry's
// description, and the buttons New, Edit, Delete, Export and Report.
class AccountPage : public RecordPage {
    Q_OBJECT
public:
    static constexpr int InputGroupHeight = 225;

    explicit AccountPage(QWidget* parent = nullptr);

    // The date of the new account entry.
    void setEntryDate(const QDate& date);
    // Fills "For Contract" with the tenant's contracts and selects one (0: none).
    void showContracts(const QList<ContractChoice>& contracts, qint64 selectedContractId);
    // The contract chosen under "For Contract", 0 when none is.
    qint64 selectedContractId() const;
    // A tenant without any contract: the text replaces the contract list. An
    // empty text shows the list.
    void showNoContract(const QString& text);
    // "Record New Account Entry": only for a tenant with a contract.
    void enableRecordEntry(bool enabled);

    // The new entry as typed (the caller names the tenant).
    AccountEntry newEntry() const;
    // After an entry was recorded: the three amounts and the description are
    // emptied; the date, the contract and "Retained by Manager" stay.
    void clearNewEntry();
    void focusAmountPaid();

    // Puts the grid of the entries and the selected entry's description into
    // the "Account History" group; the grid's selected row is the dataset's current row.
    void showEntries(Dataset* entries);
    // Shows the selected entry's contract and description and enables "Edit"
    // and "Delete" exactly while the grid has rows.
    void showSelectedEntry();
    // The totals row: "Charges" and "Balance" as the tenant sees them (what the
    // tenant owes below 0), "Credits" and "Paid".
    void showTotals(const AccountTotals& totals);

signals:
    void recordEntryClicked();
    // The user left "Date" (its date is remembered for the next entries).
    void entryDateLeft(const QDate& date);
    // "Edit" or a double-click on an entry.
    void editEntryClicked();
    void deleteEntryClicked();

signals:
    // "Report": the account report; the button is where the contract choice shows.
    void accountReportClicked(QWidget* button);

private:
    void buildInputs();
    QLayout* buildTotals();

    Dataset* m_entries = nullptr;
    QDateEdit* m_dtpFeesDate;
    QPlainTextEdit* m_txtDescription;
    MoneyField* m_ntmskDeferredAmount;
    MoneyField* m_ntmskCreditAmount;
    MoneyField* m_ntmskPaidAmount;
    QComboBox* m_cboContract;
    QLabel* m_lblNoContract;
    QCheckBox* m_chkRetain;
    QPushButton* m_SpeedButton3;
    MoneyLabel* m_lblTotalCharges;
    MoneyLabel* m_lblTotalCredits;
    MoneyLabel* m_lblTotalPaid;
    MoneyLabel* m_lblTotalBalance;
    QPushButton* m_spdbtnEditFees;
    QPushButton* m_spdbtnDeleteFee;
    DatasetGrid* m_grdFees = nullptr;
    RecordDetailsPane* m_details = nullptr;
};
