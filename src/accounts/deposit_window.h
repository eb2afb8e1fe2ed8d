#pragma once

#include "accounts/deposit_ledger.h"
#include "accounts/deposit_refund.h"
#include "accounts/deposit_settlement.h"

#include <QDialog>

#include <functional>
#include <optional>

class QDateEdit;
class MoneyLabel;
class QLabel;
class QLineEdit;
class QTableWidget;
class TVornMask;
class TableCursor;
class TfrmData;

// The "Deposit" window: the settlement of one contract's deposit, with the
// credits and the debits it is made of, the refund amount, and the refund
// the manager records (return date, amount, check number and, optionally,
// an annual interest rate). Double-clicking a row edits what it stands for.
// A changed refund is written to the contract when the window closes; the
// tool bar exports the settlement to the spreadsheet program and the deposit
// refund statement to the RTF editor.
class TfrmDeposit : public QDialog {
    Q_OBJECT
public:
    // Reads the contract and fills the lists (refilling the rent-due cache
    // with the tenant's rows). `contracts` is the cursor through which the
    // refund is written (the main window's tblContract); `data`, when given,
    // supplies the manager and the cache cursor. Raises DbError.
    TfrmDeposit(qint64 contractId, TableCursor& contracts, TfrmData* data, QWidget* parent = nullptr);

    // What double-clicking the deposit row runs: the main window's contract
    // edit command.
    void setContractEditor(std::function<void()> editContract) { m_editContract = std::move(editContract); }

    // The refund was changed and is still to be written.
    bool isChanged() const { return m_changed; }
    // The window wrote or edited something (the refund, an entry, the
    // contract): the tenant's pages are to be refreshed.
    bool booksChanged() const { return m_booksChanged; }
    const DepositSettlement& settlement() const { return *m_settlement; }
    // The refund as the fields hold it.
    DepositRefund refund() const;

    // The rows of the lists stand in the settlement's order (no header row).
    QTableWidget* grdCredits;
    QTableWidget* grdDebits;

public slots:
    // Reads the contract's ledger again and shows the settlement.
    void FillLists();

protected:
    // Writes a changed refund first; stays open when that fails.
    void done(int result) override;

private slots:
    void tlbtnExportTabClick();
    void tlbtnExportRTFClick();
    void grdCreditsDblClick(int row);
    void grdDebitsDblClick(int row);
    void refundFieldChange();
    void returnAmountChange();

private:
    QWidget* buildToolBar();
    QWidget* buildLists();
    QWidget* buildRefund();
    QTableWidget* addGrid(const QString& objectName, QWidget* parent);
    void ShowSettlement();
    void showRows(QTableWidget* grid, const QList<DepositSettlement::Row>& rows);
    // Opens "Edit Account Entry" on the entry; fills the lists again when it was changed.
    void editEntry(qint64 feeId);
    bool saveRefund();

    qint64 m_contractId;
    TableCursor& m_contracts;
    TfrmData* m_data;
    std::function<void()> m_editContract;
    std::optional<DepositLedger> m_ledger;
    std::optional<DepositSettlement> m_settlement;
    bool m_changed = false;
    bool m_booksChanged = false;
    bool m_filling = false;
    Money m_shownReturnAmount;

    MoneyLabel* m_lblTotalCredits;
    MoneyLabel* m_lblTotalDebits;
    QLineEdit* m_txtRefundAmount;
    QDateEdit* m_dtpReturnDate;
    TVornMask* m_ntmskReturnAmount;
    QLineEdit* m_txtCheckNumber;
    QLineEdit* m_txtDepositRefunded;
    QLineEdit* m_txtOutstanding;
    TVornMask* m_ntmskInterestRate;
};
