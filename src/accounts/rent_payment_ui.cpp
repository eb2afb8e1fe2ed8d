/*
 * Runs the rent payment commands by chaining dialogs and questions around a RentPaymentDecision,
 * then writing through the posting classes. A new payment first settles the contract through
 * RentPaymentMonth. It then asks about a shortfall, an excess and a late fee, in that order. Each
 * answer is recorded on the decision before the matching account entry is read and offered for
 * confirmation, and the payment is posted with the confirmed entries last. New payments, edits and
 * deletions do their database work inside DbAction::run, so each result starts at its "nothing
 * happened" value and changes only when the lambda completes.
 */
#include "accounts/rent_payment_ui.h"

#include "accounts/account_entries.h"
#include "accounts/account_entry_ui.h"
#include "accounts/edit_rent_dialog.h"
#include "accounts/partial_rent_payment_dialog.h"
#include "accounts/payment_messages.h"
#include "accounts/rent_payment_month.h"
#include "common/widgets/db_action.h"
#include "common/widgets/main_operations.h"
#include "contracts/multiple_contracts_dialog.h"
#include "people/tenant_name.h"
#include "platform/platform.h"

namespace {

// Asks with the information icon and Yes/No buttons; any result other than Yes counts as No.
bool askYesNo(const QString& question) {
    return platform().ask(Platform::Icon::Information, question, Platform::Yes | Platform::No) ==
           Platform::Yes;
}

} // namespace

std::optional<PostedPayment> RentPaymentUi::enterNewRentPayment(const RentPaymentEntry& entry,
                                                                QWidget* parent) {
    // Starts empty, so if the lambda does not finish the caller receives nothing.
    std::optional<PostedPayment> posted;
    DbAction::run([&] { posted = enter(entry, parent); });
    return posted;
}

std::optional<PostedPayment> RentPaymentUi::enter(const RentPaymentEntry& entry, QWidget* parent) {
    const TenantName tenant = TenantName::of(entry.tenantId);
    const RentPaymentMonth month(entry.tenantId, entry.month, entry.year);
    // Only a starting value: when a choice is needed the user's pick replaces it. Zero or less
    // means no contract, which is checked below.
    qint64 contractId = month.singleContractId();
    if (month.needsContractChoice()) {
        // The first listed contract is preselected; cancelling aborts the entry before anything is
        // written.
        const std::optional<qint64> chosen =
            TfrmMultipleContracts::choose(month.contracts(),
                                          PaymentMessages::multipleContractsHeader(
                                              tenant.firstName, tenant.lastName, entry.month, entry.year),
                                          month.contracts().rows().front().contractId, parent);
        if (!chosen)
            return std::nullopt;
        contractId = *chosen;
    }
    // Catches both a month without any contract and a chosen id that is not positive.
    if (contractId <= 0) {
        platform().showError(
            PaymentMessages::noContractInMonth(tenant.firstName, tenant.lastName, entry.month, entry.year));
        return std::nullopt;
    }

    RentPaymentDecision decision = month.decide(entry, contractId);
    std::vector<AccountEntry> entries;
    // Only the shortfall window can cancel the entry. For each question the answer is recorded on
    // the decision before its entry is read, so the entry is built after the answer.
    if (decision.hasShortfall()) {
        if (!askShortfall(decision, parent))
            return std::nullopt;
        collect(decision.remainderEntry(), entries, parent);
    }
    if (decision.hasExcess()) {
        askExcess(decision);
        collect(decision.excessEntry(), entries, parent);
    }
    if (decision.asksLateFee()) {
        askLateFee(decision);
        collect(decision.lateFeeEntry(), entries, parent);
    }
    // Only entries the user confirmed in collect are posted. The sound plays after post returns.
    const PostedPayment posted = RentPaymentPosting::post(decision.payment(), entries);
    MainOperations::PlayPostSound();
    return posted;
}

bool RentPaymentUi::askShortfall(RentPaymentDecision& decision, QWidget* parent) {
    TfrmPartialRentPayment window(parent);
    window.setAmounts(decision.figures().rentAmount, decision.figures().rentDue, decision.entry().rent);
    // Cancelling leaves the decision unanswered and makes enter return nothing.
    if (platform().showModal(&window) != QDialog::Accepted)
        return false;
    decision.answerShortfall(window.choice(), window.comments());
    return true;
}

void RentPaymentUi::askExcess(RentPaymentDecision& decision) {
    decision.answerExcess(askYesNo(PaymentMessages::excessQuestion()));
}

void RentPaymentUi::askLateFee(RentPaymentDecision& decision) {
    decision.answerLateFee(askYesNo(PaymentMessages::lateFeeQuestion()));
}

// An empty prepared entry means the decision produced none. Otherwise the user may change it, and
// only a confirmed result is appended, so cancelling drops that entry without stopping the
// payment.
void RentPaymentUi::collect(const std::optional<AccountEntry>& prepared, std::vector<AccountEntry>& entries,
                            QWidget* parent) {
    if (!prepared)
        return;
    if (const std::optional<AccountEntry> confirmed = AccountEntryUi::collectEntry(*prepared, parent))
        entries.push_back(*confirmed);
}

bool RentPaymentUi::editPayment(qint64 paymentId, QWidget* parent) {
    bool saved = false;
    // saved stays false when the payment cannot be opened or the lambda does not finish.
    DbAction::run([&] {
        TfrmEditRent window(parent);
        if (!window.openPayment(paymentId))
            return;
        // The dialog's result code is ignored; the window's saved() flag gives the answer.
        platform().showModal(&window);
        saved = window.saved();
    });
    return saved;
}

RentPaymentUi::Deletion RentPaymentUi::deletePayment(qint64 paymentId) {
    // Confirmation comes before any database work, so declining returns Kept without touching the
    // database.
    if (!platform().confirm(PaymentMessages::deletePaymentQuestion()))
        return Deletion::Kept;
    Deletion deletion = Deletion::Kept;
    DbAction::run([&] {
        const int linked = AccountEntries::countLinkedTo(paymentId);
        // The short-circuit skips the question when nothing is linked. With no linked entries, or
        // a No, only the payment is removed.
        const bool withEntries = linked > 0 && askYesNo(PaymentMessages::deleteLinkedEntriesQuestion(linked));
        // deletion stays Kept when remove reports failure or the lambda does not finish.
        if (RentPaymentPosting::remove(paymentId, withEntries))
            deletion = withEntries ? Deletion::PaymentAndEntries : Deletion::PaymentOnly;
    });
    return deletion;
}
