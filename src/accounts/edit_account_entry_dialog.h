#pragma once

#include "accounts/account_entry.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class TVornMask;

// The "Edit Account Entry" window: the date, description, the three amounts,
// the contract and "Retained by Manager" of one account entry of a tenant.
// It edits an existing entry, records a new one, or (input only) just
// collects the values for its caller, which records them itself. "&OK" needs
// one amount above 0 and, except in input-only mode, a contract.
class TfrmEditAccountEntry : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, NewEntry, InputOnly };

    TfrmEditAccountEntry(qint64 tenantId, Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    // Fills the fields from the entry; its keys are kept for the result.
    void setEntry(const AccountEntry& entry);
    // Fills the fields from the stored entry; false when there is no such entry.
    bool openEntry(qint64 feeId);
    // The entry as the fields hold it, with the keys it was opened with.
    AccountEntry entry() const;

    // "&OK" was pressed and (except in input-only mode) the entry was written.
    bool confirmed() const { return m_confirmed; }
    // The FeeID of the entry written; 0 in input-only mode or when not confirmed.
    qint64 feeId() const { return m_confirmed ? m_entry.feeId : 0; }

    QDateEdit* dtpDate;
    QPlainTextEdit* txtDescription;
    TVornMask* ntmskDeferredAmount; // "Charge Incurred"
    TVornMask* ntmskCreditAmount;   // "Credit Granted"
    TVornMask* ntmskPaidAmount;     // "Amount Paid"
    QComboBox* cboContract;         // "For Contract"
    QCheckBox* chkRetain;           // "Retained by Manager"
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
    bool write(AccountEntry& entry);

    Mode m_mode;
    AccountEntry m_entry;
    bool m_confirmed = false;
};
