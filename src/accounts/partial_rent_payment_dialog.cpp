/*
 * Shows a read-only summary of a rent shortfall, offers three radio choices and a comment box. OK
 * only accepts the dialog; the caller then reads choice() and comments(). setAmounts derives the
 * previously paid figure and the remainder from the three amounts it is given.
 */
#include "accounts/partial_rent_payment_dialog.h"

#include "common/widgets/money_label.h"
#include "common/widgets/ok_cancel_row.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes one radio button with its caption, object name and a tooltip that explains the choice.
QRadioButton* option(QWidget* parent, const QString& caption, const QString& objectName,
                     const QString& hint) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    return button;
}

} // namespace

TfrmPartialRentPayment::TfrmPartialRentPayment(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPartialRentPayment"));
    setWindowTitle(QStringLiteral("Partial Rent Payment"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* message = new QLabel(
        QStringLiteral("You have entered a rent payment that is less than the rent payment due."), this);
    message->setWordWrap(true);
    lblRentAmount = new MoneyLabel(this);
    lblRentAmount->setObjectName(QStringLiteral("lblRentAmount"));
    lblPreviouslyPaid = new MoneyLabel(this);
    lblPreviouslyPaid->setObjectName(QStringLiteral("lblPreviouslyPaid"));
    lblRentDue = new MoneyLabel(this);
    lblRentDue->setObjectName(QStringLiteral("lblRentDue"));
    lblRentEntered = new MoneyLabel(this);
    lblRentEntered->setObjectName(QStringLiteral("lblRentEntered"));
    lblRemainder = new MoneyLabel(this);
    lblRemainder->setObjectName(QStringLiteral("lblRemainder"));

    rdoPartialPayment =
        option(this, QStringLiteral("&Partial Payment"), QStringLiteral("rdoPartialPayment"),
               QStringLiteral("This tenant still owes rent for the month and should remain on "
                              "the Rent Due list until rent is fully paid."));
    rdoFullPayment = option(this, QStringLiteral("&Full Payment"), QStringLiteral("rdoFullPayment"),
                            QStringLiteral("Consider this payment as rent paid in full for the month."));
    rdoPayFromAccount =
        option(this, QStringLiteral("Pay &Remainder from Account"), QStringLiteral("rdoPayFromAccount"),
               QStringLiteral("Debit the tenant's account to cover the unpaid portion."));
    // Partial Payment is selected at the start, so accepting without a change reports
    // PartialPayment.
    rdoPartialPayment->setChecked(true);
    auto* question =
        new QGroupBox(QStringLiteral("How would you like Marvane to handle this rental payment?"), this);
    // Adding the three buttons to the group box's layout makes it their common parent, so checking
    // one unchecks the others.
    auto* options = new QVBoxLayout(question);
    options->addWidget(rdoPartialPayment);
    options->addWidget(rdoFullPayment);
    options->addWidget(rdoPayFromAccount);

    txtComments = new QPlainTextEdit(this);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setTabChangesFocus(true);
    txtComments->setFixedHeight(4 * fontMetrics().lineSpacing() + 12);
    auto* buttons = new OkCancelRow(this);
    btnOK = buttons->ok();
    btnCancel = buttons->cancel();
    // OK performs no checks; any choice is accepted as it stands.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* amounts = new QFormLayout;
    amounts->addRow(QStringLiteral("Contractual Rent Amount"), lblRentAmount);
    amounts->addRow(QStringLiteral("Rent Previously Paid"), lblPreviouslyPaid);
    amounts->addRow(QStringLiteral("Rent Payment Due"), lblRentDue);
    amounts->addRow(QStringLiteral("Rent Payment Entered"), lblRentEntered);
    amounts->addRow(QStringLiteral("Remainder"), lblRemainder);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(amounts);
    layout->addWidget(question);
    layout->addWidget(new QLabel(QStringLiteral("Comments"), this));
    layout->addWidget(txtComments);
    layout->addLayout(buttons);
    setMaximumSize(800, 600);
}

void TfrmPartialRentPayment::setAmounts(Money rentAmount, Money rentDue, Money entered) {
    lblRentAmount->setAmount(rentAmount);
    // With R = 1000, D = 400 and A = 250, the window shows 600 previously paid and a remainder of
    // 150.
    lblPreviouslyPaid->setAmount(rentAmount - rentDue);
    lblRentDue->setAmount(rentDue);
    lblRentEntered->setAmount(entered);
    lblRemainder->setAmount(rentDue - entered);
}

ShortfallChoice TfrmPartialRentPayment::choice() const {
    // Pay from Account is checked first, then Full Payment; Partial Payment is the fallback and
    // also covers the case where no button is checked.
    if (rdoPayFromAccount->isChecked())
        return ShortfallChoice::PayRemainderFromAccount;
    if (rdoFullPayment->isChecked())
        return ShortfallChoice::FullPayment;
    return ShortfallChoice::PartialPayment;
}

QString TfrmPartialRentPayment::comments() const {
    // The comments are returned as plain text, exactly as typed.
    return txtComments->toPlainText();
}
