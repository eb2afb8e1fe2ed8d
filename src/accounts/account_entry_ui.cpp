/*
 * Runs the account entry commands: each opens a TfrmEditAccountEntry window modally through
 * platform() and reads its result back, and database work goes through DbAction::run, whose false
 * result means the action failed. The three Record functions share recordPrepared, which opens the
 * window in NewEntry mode on an entry built by an AccountEntry factory. collectEntry uses
 * InputOnly mode and hands back the entry instead of an id.
 */
#include "accounts/account_entry_ui.h"

#include "accounts/account_entries.h"
#include "accounts/edit_account_entry_dialog.h"
#include "accounts/payment_messages.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "platform/platform.h"

namespace AccountEntryUi {

namespace {

// Returns the window's feeId() once the modal run ends; unlike collectEntry, it does not check
// confirmation here.
qint64 recordPrepared(const AccountEntry& prepared, QWidget* parent) {
    TfrmEditAccountEntry window(prepared.tenantId, TfrmEditAccountEntry::Mode::NewEntry, parent);
    window.setEntry(prepared);
    platform().showModal(&window);
    return window.feeId();
}

} // namespace

// The three Record functions differ only in the factory that prepares the entry: lateFee,
// excessPayment or rentFromAccount, each given the same tenant, month, contract, amount and date.
qint64 RecordLateFee(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                     QWidget* parent) {
    return recordPrepared(AccountEntry::lateFee(tenantId, year, month, contractId, amount, date), parent);
}

qint64 RecordCredit(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                    QWidget* parent) {
    return recordPrepared(AccountEntry::excessPayment(tenantId, year, month, contractId, amount, date),
                          parent);
}

qint64 RecordDebit(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                   QWidget* parent) {
    return recordPrepared(AccountEntry::rentFromAccount(tenantId, year, month, contractId, amount, date),
                          parent);
}

std::optional<AccountEntry> collectEntry(const AccountEntry& prepared, QWidget* parent) {
    TfrmEditAccountEntry window(prepared.tenantId, TfrmEditAccountEntry::Mode::InputOnly, parent);
    window.setEntry(prepared);
    platform().showModal(&window);
    // A cancelled window gives nullopt, so callers can tell a cancel apart from a confirmed entry
    // with empty fields.
    if (!window.confirmed())
        return std::nullopt;
    return window.entry();
}

qint64 recordNewEntry(const AccountEntry& entry) {
    // Checked before any database work, so an entry without an amount never reaches
    // AccountEntries::insert.
    if (!entry.hasAmount()) {
        platform().showInformation(PaymentMessages::fillInNewEntryFields());
        return 0;
    }
    qint64 feeId = 0;
    // feeId is written inside the lambda. When run reports a failure, 0 is returned and the post
    // sound is skipped.
    if (!DbAction::run([&] { feeId = AccountEntries::insert(entry); }))
        return 0;
    MainOperations::PlayPostSound();
    return feeId;
}

bool editEntry(qint64 tenantId, qint64 feeId, QWidget* parent) {
    bool confirmed = false;
    // The window is built inside the action, so openEntry's read is covered too. When openEntry
    // fails, the window is never shown and confirmed stays false, which makes run's own result
    // unneeded.
    DbAction::run([&] {
        TfrmEditAccountEntry window(tenantId, TfrmEditAccountEntry::Mode::Edit, parent);
        if (!window.openEntry(feeId))
            return;
        platform().showModal(&window);
        confirmed = window.confirmed();
    });
    return confirmed;
}

bool deleteEntry(qint64 feeId) {
    // Asks before touching the database; declining returns false without calling remove.
    if (!platform().confirm(PaymentMessages::deleteEntryQuestion()))
        return false;
    bool removed = false;
    DbAction::run([&] { removed = AccountEntries::remove(feeId); });
    return removed;
}

} // namespace AccountEntryUi
