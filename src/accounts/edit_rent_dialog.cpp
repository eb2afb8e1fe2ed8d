/*
 * Edits one stored rent payment. openPayment keeps the full record in m_payment and fills the form
 * from it, and payment() overlays the form's values onto a copy of that record. The NSF button
 * passes the current amounts, comments and flags through RentEditRules::nsf and puts the results
 * back in the form without writing. When OK is clicked, the dialog may ask about a complete
 * zero-rent payment and then resolves the contract for the selected month inside DbAction. It then
 * writes the payment and reports any linked account entries, and only after that sets m_saved and
 * accepts. The Total label follows every change of either money field.
 */
#include "accounts/edit_rent_dialog.h"

#include "accounts/account_entries.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_edit_rules.h"
#include "accounts/rent_payment_month.h"
#include "accounts/rent_payments.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_field.h"
#include "common/widgets/money_label.h"
#include "common/widgets/ok_cancel_row.h"
#include "contracts/contract_choices.h"
#include "contracts/multiple_contracts_dialog.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditRent::TfrmEditRent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditRent"));
    setWindowTitle(QStringLiteral("Edit Rent"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    // Months are added in order 1 to 12, so selectedMonth can turn an index into a month number by
    // adding 1.
    for (int month = 1; month <= 12; ++month) {
        QString name;
        MainOperations::MonthNameOf(month, name);
        cboMonth->addItem(name);
    }
    cboMonth->setMaxVisibleItems(12);
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    // The year list comes from SetupYearCombo; selectYear adds any stored year the list lacks.
    MainOperations::SetupYearCombo(cboYear);
    txtCheckNumber = new QLineEdit(this);
    txtCheckNumber->setObjectName(QStringLiteral("txtCheckNumber"));
    dtpDate = new DateField(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    ntmskRent = new MoneyField(this);
    ntmskRent->setObjectName(QStringLiteral("ntmskRent"));
    ntmskUtilities = new MoneyField(this);
    ntmskUtilities->setObjectName(QStringLiteral("ntmskUtilities"));
    lblTotal = new MoneyLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // The label takes the rent field's width as it is at construction time.
    lblTotal->setFixedWidth(ntmskRent->width());
    txtComments = new QPlainTextEdit(this);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setTabChangesFocus(true);
    txtComments->setFixedHeight(4 * fontMetrics().lineSpacing() + 12);
    chkPartialPayment = new QCheckBox(QStringLiteral("This is a partial rent payment"), this);
    chkPartialPayment->setObjectName(QStringLiteral("chkPartialPayment"));
    chkIgnoreLateFee =
        new QCheckBox(QStringLiteral("Late fee has been recorded, paid, or waived for this period"), this);
    chkIgnoreLateFee->setObjectName(QStringLiteral("chkIgnoreLateFee"));
    auto* buttons = new OkCancelRow(this);
    btnOK = buttons->ok();
    btnCancel = buttons->cancel();
    btnNSF = new QPushButton(QStringLiteral("&NSF"), this);
    btnNSF->setObjectName(QStringLiteral("btnNSF"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditRent::btnOKClick);
    connect(btnNSF, &QPushButton::clicked, this, &TfrmEditRent::btnNSFClick);
    // Both money fields drive the running total through their changed signal.
    connect(ntmskRent, &TVornMask::changed, this, &TfrmEditRent::UpdateTotalPayment);
    connect(ntmskUtilities, &TVornMask::changed, this, &TfrmEditRent::UpdateTotalPayment);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rent Pmt Month"), cboMonth);
    form->addRow(QStringLiteral("Rent Pmt Year"), cboYear);
    form->addRow(QStringLiteral("Check #"), txtCheckNumber);
    form->addRow(QStringLiteral("Date"), dtpDate);
    form->addRow(QStringLiteral("Rent"), ntmskRent);
    form->addRow(QStringLiteral("Utilities"), ntmskUtilities);
    form->addRow(QStringLiteral("Total"), lblTotal);
    form->addRow(QStringLiteral("Comments"), txtComments);
    // Position 0 puts NSF ahead of OK and Cancel in the button row.
    buttons->insertWidget(0, btnNSF);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkPartialPayment);
    layout->addWidget(chkIgnoreLateFee);
    layout->addStretch();
    layout->addLayout(buttons);
    setMaximumSize(800, 600);
}

bool TfrmEditRent::openPayment(qint64 paymentId) {
    const std::optional<PaymentRecord> stored = RentPayments::find(paymentId);
    if (!stored)
        return false;
    m_payment = *stored;
    // The tenant's name is kept for the messages built in btnOKClick and chooseContract.
    m_tenant = TenantName::of(m_payment.tenantId);
    cboMonth->setCurrentIndex(m_payment.month - 1);
    selectYear(m_payment.year);
    txtCheckNumber->setText(m_payment.checkNumber);
    // An invalid check date shows today instead.
    dtpDate->setDate(m_payment.checkDate.isValid() ? m_payment.checkDate : MainOperations::CurrentDate());
    ntmskRent->setMoneyValue(m_payment.rentAmount);
    ntmskUtilities->setMoneyValue(m_payment.utilitiesAmount);
    txtComments->setPlainText(m_payment.comments);
    chkPartialPayment->setChecked(m_payment.partial);
    chkIgnoreLateFee->setChecked(m_payment.ignoreLateFee);
    // Recomputing here makes the Total match the loaded amounts.
    UpdateTotalPayment();
    return true;
}

PaymentRecord TfrmEditRent::payment() const {
    // Copying the stored record keeps paymentId, tenantId, contractId and any other fields the
    // form does not show.
    PaymentRecord payment = m_payment;
    payment.month = selectedMonth();
    payment.year = selectedYear();
    payment.checkNumber = txtCheckNumber->text();
    payment.checkDate = dtpDate->date();
    // The form has one date, so it is used for both the check date and the received date.
    payment.receivedDate = dtpDate->date();
    payment.rentAmount = ntmskRent->moneyValue();
    payment.utilitiesAmount = ntmskUtilities->moneyValue();
    payment.comments = txtComments->toPlainText();
    payment.partial = chkPartialPayment->isChecked();
    payment.ignoreLateFee = chkIgnoreLateFee->isChecked();
    return payment;
}

void TfrmEditRent::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cboMonth->setFocus();
}

int TfrmEditRent::selectedMonth() const {
    // Index 0 gives month 1; with nothing selected (-1) the result is 0.
    return cboMonth->currentIndex() + 1;
}

int TfrmEditRent::selectedYear() const {
    // Text that is not a number gives 0.
    return cboYear->currentText().toInt();
}

void TfrmEditRent::selectYear(int year) {
    int index = cboYear->findText(QString::number(year));
    if (index < 0) {
        // A year outside the list's span keeps its place in order.
        index = 0;
        // With an ascending list of 2020 to 2030, year 2035 passes every item and goes at the end,
        // while 2015 stops at index 0.
        while (index < cboYear->count() && cboYear->itemText(index).toInt() < year)
            ++index;
        cboYear->insertItem(index, QString::number(year));
    }
    cboYear->setCurrentIndex(index);
}

void TfrmEditRent::UpdateTotalPayment() {
    // Total = rent + utilities.
    lblTotal->setAmount(ntmskRent->moneyValue() + ntmskUtilities->moneyValue());
}

void TfrmEditRent::btnNSFClick() {
    // Snapshot of the five values that the NSF rule reads; the rule also gets today's date, and
    // all five fields are replaced by its result.
    const RentEditRules::Values before{ntmskRent->moneyValue(), ntmskUtilities->moneyValue(),
                                       txtComments->toPlainText(), chkPartialPayment->isChecked(),
                                       chkIgnoreLateFee->isChecked()};
    const RentEditRules::Values after = RentEditRules::nsf(before, MainOperations::CurrentDate());
    ntmskRent->setMoneyValue(after.rent);
    ntmskUtilities->setMoneyValue(after.utilities);
    txtComments->setPlainText(after.comments);
    chkPartialPayment->setChecked(after.partial);
    chkIgnoreLateFee->setChecked(after.ignoreLateFee);
}

void TfrmEditRent::btnOKClick() {
    // Yes marks the payment partial and goes on, No goes on unchanged, and Cancel or any other
    // answer returns with the dialog still open.
    if (RentEditRules::asksZeroCompletePayment(ntmskRent->moneyValue(), chkPartialPayment->isChecked())) {
        switch (platform().ask(Platform::Icon::Confirmation, PaymentMessages::zeroCompletePaymentQuestion(),
                               Platform::Yes | Platform::No | Platform::Cancel)) {
        case Platform::Yes:
            chkPartialPayment->setChecked(true);
            break;
        case Platform::No:
            break;
        default:
            return;
        }
    }
    // The payment is read after the partial checkbox may have changed, so the change is included.
    PaymentRecord edited = payment();
    std::optional<qint64> contract;
    // Stops when the database action fails or when the user cancelled the contract choice, which
    // leaves the optional empty.
    if (!DbAction::run([&] { contract = chooseContract(); }) || !contract)
        return;
    // A contract id of 0 is treated as no contract in the selected month, and nothing is written.
    if (*contract == 0) {
        platform().showError(PaymentMessages::noContractInMonth(m_tenant.firstName, m_tenant.lastName,
                                                                edited.month, edited.year));
        return;
    }
    // The resolved contract replaces the one the payment was stored with.
    edited.contractId = *contract;
    if (!write(edited))
        return;
    // m_payment and m_saved change only after a successful write.
    m_payment = edited;
    m_saved = true;
    MainOperations::PlayPostSound();
    accept();
}

std::optional<qint64> TfrmEditRent::chooseContract() {
    // The selected month and year are used, not the stored ones, so moving the payment to another
    // month can also change its contract.
    const RentPaymentMonth month(m_payment.tenantId, selectedMonth(), selectedYear());
    // When no choice is needed, the month's single contract id is returned, which may be 0.
    if (!month.needsContractChoice())
        return month.singleContractId();
    const QString header = PaymentMessages::reassignContractHeader(
        m_tenant.firstName, m_tenant.lastName, selectedMonth(), selectedYear(),
        ContractChoices::referenceText(m_payment.contractId));
    // The payment's current contract is passed along with the month's contracts and the header.
    return TfrmMultipleContracts::choose(month.contracts(), header, m_payment.contractId, this);
}

bool TfrmEditRent::write(const PaymentRecord& payment) {
    // The linked entries are counted in the same database action as the update.
    int linked = 0;
    const bool written = DbAction::run([&] {
        RentPayments::update(payment);
        linked = AccountEntries::countLinkedTo(payment.paymentId);
    });
    // The notice appears only when the write succeeded and at least one account entry is linked to
    // this paymentId.
    if (written && linked > 0)
        platform().showInformation(PaymentMessages::linkedEntriesNotice(linked));
    return written;
}
