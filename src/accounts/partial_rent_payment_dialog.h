#pragma once

#include "accounts/rent_payment_decision.h"
#include "common/money.h"

#include <QDialog>

class MoneyLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The "Partial Rent Payment" window: shown when a rent payment is less than
// the rent due, it shows the month's figures and asks whether the payment is
// partial, settles the month, or settles it with the remainder charged to the
// tenant's account, with comments for the payment.
class TfrmPartialRentPayment : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPartialRentPayment(QWidget* parent = nullptr);

    // The contractual rent R, the rent due D and the amount entered A: the
    // window shows R, R - D, D, A and D - A.
    void setAmounts(Money rentAmount, Money rentDue, Money entered);
    ShortfallChoice choice() const;
    QString comments() const;

    MoneyLabel* lblRentAmount;     // "Contractual Rent Amount"
    MoneyLabel* lblPreviouslyPaid; // "Rent Previously Paid"
    MoneyLabel* lblRentDue;        // "Rent Payment Due"
    MoneyLabel* lblRentEntered;    // "Rent Payment Entered"
    MoneyLabel* lblRemainder;      // "Remainder"
    QRadioButton* rdoPartialPayment;
    QRadioButton* rdoFullPayment;
    QRadioButton* rdoPayFromAccount;
    QPlainTextEdit* txtComments;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
