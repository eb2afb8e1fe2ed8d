/*
 * Builds a form for one account entry, fills it from a given or stored AccountEntry, and reads it
 * back into a copy of that entry, so keys the form does not show (feeId, tenantId) carry through.
 * When OK is clicked, btnOKClick validates the read-back entry and, unless the mode is InputOnly,
 * writes it inside DbAction: NewEntry inserts it and takes the new feeId, and Edit updates it.
 * Only after these steps succeed does it store the entry in m_entry, set m_confirmed and accept;
 * any refusal or failed write leaves the dialog open.
 */
#include "accounts/edit_account_entry_dialog.h"

#include "accounts/account_entries.h"
#include "accounts/payment_messages.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_field.h"
#include "common/widgets/ok_cancel_row.h"
#include "contracts/contract_choices.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditAccountEntry::TfrmEditAccountEntry(qint64 tenantId, Mode mode, QWidget* parent)
    : QDialog(parent), m_mode(mode) {
    // The tenant id is stored before anything else so that setEntry can fall back to it; the
    // contract list below is built for this tenant.
    m_entry.tenantId = tenantId;
    setObjectName(QStringLiteral("frmEditAccountEntry"));
    setWindowTitle(QStringLiteral("Edit Account Entry"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    dtpDate = new DateField(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    // Today is only a default; setEntry replaces it.
    dtpDate->setDate(MainOperations::CurrentDate());
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setTabChangesFocus(true);
    // Room for four lines of text plus 12 pixels of frame and margin.
    txtDescription->setFixedHeight(4 * fontMetrics().lineSpacing() + 12);
    ntmskDeferredAmount = new MoneyField(this);
    ntmskDeferredAmount->setObjectName(QStringLiteral("ntmskDeferredAmount"));
    ntmskCreditAmount = new MoneyField(this);
    ntmskCreditAmount->setObjectName(QStringLiteral("ntmskCreditAmount"));
    ntmskPaidAmount = new MoneyField(this);
    ntmskPaidAmount->setObjectName(QStringLiteral("ntmskPaidAmount"));
    cboContract = new QComboBox(this);
    cboContract->setObjectName(QStringLiteral("cboContract"));
    cboContract->setMaxVisibleItems(8);
    cboContract->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each item carries its contractId as data; setEntry and entry() match contracts by that data,
    // not by the shown text.
    for (const ContractChoice& choice : ContractChoices::ofTenant(tenantId))
        cboContract->addItem(choice.referenceInfo, choice.contractId);
    // Index -1 leaves no contract selected, so entry() reports contractId 0 until the user picks
    // one, and OK refuses that outside InputOnly mode.
    cboContract->setCurrentIndex(-1);
    chkRetain = new QCheckBox(QStringLiteral("Retained by Manager"), this);
    chkRetain->setObjectName(QStringLiteral("chkRetain"));
    auto* buttons = new OkCancelRow(this);
    btnOK = buttons->ok();
    btnCancel = buttons->cancel();
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditAccountEntry::btnOKClick);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date"), dtpDate);
    form->addRow(QStringLiteral("Description"), txtDescription);
    form->addRow(QStringLiteral("Charge Incurred"), ntmskDeferredAmount);
    form->addRow(QStringLiteral("Credit Granted"), ntmskCreditAmount);
    form->addRow(QStringLiteral("Amount Paid"), ntmskPaidAmount);
    form->addRow(QStringLiteral("For Contract"), cboContract);
    form->addRow(QString(), chkRetain);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    setMaximumSize(800, 600);
}

void TfrmEditAccountEntry::setEntry(const AccountEntry& entry) {
    // Assigning the entry overwrites tenantId, so the constructor's value is saved first.
    const qint64 tenantId = m_entry.tenantId;
    m_entry = entry;
    // An entry with tenantId 0 takes the dialog's tenant; a nonzero one is kept as given.
    if (m_entry.tenantId == 0)
        m_entry.tenantId = tenantId;
    // An invalid date, such as a null QDate, shows today instead.
    dtpDate->setDate(entry.date.isValid() ? entry.date : MainOperations::CurrentDate());
    txtDescription->setPlainText(entry.description);
    ntmskDeferredAmount->setMoneyValue(entry.charge);
    ntmskCreditAmount->setMoneyValue(entry.credit);
    ntmskPaidAmount->setMoneyValue(entry.paid);
    // findData gives -1 for a contractId that is not in this tenant's list (0 included), which
    // clears the selection.
    cboContract->setCurrentIndex(cboContract->findData(entry.contractId));
    chkRetain->setChecked(entry.retain);
}

bool TfrmEditAccountEntry::openEntry(qint64 feeId) {
    // When nothing is found, false is returned and the fields keep what they held.
    const std::optional<AccountEntry> stored = AccountEntries::find(feeId);
    if (!stored)
        return false;
    setEntry(*stored);
    return true;
}

AccountEntry TfrmEditAccountEntry::entry() const {
    // Starting from m_entry keeps feeId, tenantId and any other unshown fields of the opened
    // entry.
    AccountEntry entry = m_entry;
    entry.date = dtpDate->date();
    entry.description = txtDescription->toPlainText();
    entry.charge = ntmskDeferredAmount->moneyValue();
    entry.credit = ntmskCreditAmount->moneyValue();
    entry.paid = ntmskPaidAmount->moneyValue();
    // No selection maps to contractId 0; otherwise the item's stored id is used.
    entry.contractId = cboContract->currentIndex() < 0 ? 0 : cboContract->currentData().toLongLong();
    entry.retain = chkRetain->isChecked();
    return entry;
}

void TfrmEditAccountEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base class runs first; then the date gets keyboard focus each time the dialog is shown.
    dtpDate->setFocus();
}

void TfrmEditAccountEntry::btnOKClick() {
    AccountEntry edited = entry();
    // In InputOnly mode the caller records the entry itself, so no contract is required.
    const bool contractNeeded = m_mode != Mode::InputOnly;
    // On a failed check the user sees a notice, nothing is written and the dialog stays open.
    if (!edited.hasAmount() || (contractNeeded && edited.contractId <= 0)) {
        platform().showInformation(PaymentMessages::fillInEntryFields());
        return;
    }
    // A failed write returns here and leaves m_entry and m_confirmed unchanged.
    if (m_mode != Mode::InputOnly && !write(edited))
        return;
    // Storing the edited entry after the write makes feeId() report the key that insert returned.
    m_entry = edited;
    m_confirmed = true;
    accept();
}

bool TfrmEditAccountEntry::write(AccountEntry& entry) {
    // The entry is taken by reference so that the feeId returned by insert lands in the caller's
    // copy before it becomes m_entry.
    const bool written = DbAction::run([&] {
        if (m_mode == Mode::NewEntry)
            entry.feeId = AccountEntries::insert(entry);
        else
            AccountEntries::update(entry);
    });
    // The sound plays only when DbAction reports success.
    if (written)
        MainOperations::PlayPostSound();
    return written;
}
