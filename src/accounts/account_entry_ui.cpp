#include "accounts/account_entry_ui.h"

#include "accounts/account_entries.h"
#include "accounts/edit_account_entry_dialog.h"
#include "accounts/payment_messages.h"
#include "data/db_error.h"
#include "platform/platform.h"

namespace AccountEntryUi {

namespace {

qint64 recordPrepared(const AccountEntry& prepared, QWidget* parent) {
    TfrmEditAccountEntry window(prepared.tenantId, TfrmEditAccountEntry::Mode::NewEntry, parent);
    window.setEntry(prepared);
    platform().showModal(&window);
    return window.feeId();
}

} // namespace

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
    if (!window.confirmed())
        return std::nullopt;
    return window.entry();
}

qint64 recordNewEntry(const AccountEntry& entry) {
    if (!entry.hasAmount()) {
        platform().showInformation(PaymentMessages::fillInNewEntryFields());
        return 0;
    }
    qint64 feeId = 0;
    try {
        feeId = AccountEntries::insert(entry);
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return 0;
    }
    platform().playSound();
    return feeId;
}

bool editEntry(qint64 tenantId, qint64 feeId, QWidget* parent) {
    try {
        TfrmEditAccountEntry window(tenantId, TfrmEditAccountEntry::Mode::Edit, parent);
        if (!window.openEntry(feeId))
            return false;
        platform().showModal(&window);
        return window.confirmed();
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return false;
    }
}

bool deleteEntry(qint64 feeId) {
    if (!platform().confirm(PaymentMessages::deleteEntryQuestion()))
        return false;
    try {
        return AccountEntries::remove(feeId);
    } catch (const DbError& failure) {
        platform().showError(failure.message());
        return false;
    }
}

} // namespace AccountEntryUi
