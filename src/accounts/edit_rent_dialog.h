#pragma once

#include "accounts/payment_record.h"
#include "people/tenant_name.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class MoneyLabel;
class TVornMask;

// The "Edit Rent" window: changes one rent payment (month, year, check
// number, date, rent, utilities, comments, the partial and late-fee flags).
// "&NSF" records a returned check; "&OK" asks about a complete payment of no
// rent, lets the user choose among several contracts of the month, refuses a
// month without a contract, writes the payment and tells about its linked
// account entries, which it never changes.
class TfrmEditRent : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditRent(QWidget* parent = nullptr);

    // Fills the window from the stored payment; false when there is no such payment.
    bool openPayment(qint64 paymentId);
    // The payment as the window holds it.
    PaymentRecord payment() const;
    // The payment was written.
    bool saved() const { return m_saved; }

    QComboBox* cboMonth;
    QComboBox* cboYear;
    QLineEdit* txtCheckNumber;
    QDateEdit* dtpDate;
    TVornMask* ntmskRent;
    TVornMask* ntmskUtilities;
    MoneyLabel* lblTotal;
    QPlainTextEdit* txtComments;
    QCheckBox* chkPartialPayment;
    QCheckBox* chkIgnoreLateFee;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnNSF;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateTotalPayment();
    void btnNSFClick();
    void btnOKClick();
    int selectedMonth() const;
    int selectedYear() const;
    void selectYear(int year);
    // The contract of the window's month: the only one, or the user's choice
    // among several; nothing when the user cancelled.
    std::optional<qint64> chooseContract();
    bool write(const PaymentRecord& payment);

    PaymentRecord m_payment;
    TenantName m_tenant;
    bool m_saved = false;
};
