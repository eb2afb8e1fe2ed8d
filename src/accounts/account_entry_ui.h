#pragma once

#include "accounts/account_entry.h"

#include <QDate>

#include <optional>

class QWidget;

// The account entry commands as the Account page and the rent payment entry
// use them, each with its questions and messages through the platform.
// Database failures are shown with the engine's message; nothing is half written.
namespace AccountEntryUi {

// RecordLateFee, RecordCredit, RecordDebit: open "Edit Account Entry" to
// record a new entry prefilled with the amount and its text (the user may
// change anything); the new FeeID, or 0 when the user cancelled.
qint64 RecordLateFee(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                     QWidget* parent = nullptr);
qint64 RecordCredit(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                    QWidget* parent = nullptr);
qint64 RecordDebit(qint64 tenantId, int year, int month, qint64 contractId, Money amount, const QDate& date,
                   QWidget* parent = nullptr);

// Opens "Edit Account Entry" in input-only mode on a prepared entry: the
// entry as the user confirmed it, or nothing when cancelled. Writes nothing.
std::optional<AccountEntry> collectEntry(const AccountEntry& prepared, QWidget* parent = nullptr);

// "Record New Account Entry" of the Account page: refuses (with its message)
// an entry without an amount above 0, else inserts it and plays the post
// sound. The new FeeID, or 0 when nothing was recorded.
qint64 recordNewEntry(const AccountEntry& entry);
// "Edit": opens the window on the entry; true when it was changed.
bool editEntry(qint64 tenantId, qint64 feeId, QWidget* parent = nullptr);
// "Delete": asks, then deletes the entry (a payment linked to it stays); true when deleted.
bool deleteEntry(qint64 feeId);

} // namespace AccountEntryUi
