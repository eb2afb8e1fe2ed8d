#pragma once

#include "accounts/rent_payment_decision.h"
#include "accounts/rent_payment_posting.h"

#include <optional>

class QWidget;

// The rent payment commands of the Rent page, each running its whole
// sequence of windows and questions through the platform and writing through
// the core classes: a new payment, "Edit", "Delete".
class RentPaymentUi {
public:
    enum class Deletion {
        Kept,             // the user said No, or the database failed (shown)
        PaymentOnly,      // the payment was deleted, its linked entries kept
        PaymentAndEntries // the payment and its linked entries were deleted
    };

    // "Enter New Rent Payment": computes the month, asks for the contract when
    // there are several ("Multiple Contracts"), asks about a shortfall
    // ("Partial Rent Payment"), an excess and a late fee, lets the user
    // confirm or change each account entry these answers produce ("Edit
    // Account Entry"; a cancelled entry is left out), then writes the payment
    // and its entries in one transaction and plays the post sound. Returns
    // what was written; nothing when the user cancelled the contract choice or
    // the partial payment window, when there is no contract, or when the
    // database failed (the message was shown).
    static std::optional<PostedPayment> enterNewRentPayment(const RentPaymentEntry& entry,
                                                            QWidget* parent = nullptr);

    // "Edit": opens "Edit Rent" on the payment; true when it was saved.
    static bool editPayment(qint64 paymentId, QWidget* parent = nullptr);

    // "Delete": asks, asks about the payment's linked account entries when it
    // has any, and deletes in one transaction.
    static Deletion deletePayment(qint64 paymentId);

private:
    static std::optional<PostedPayment> enter(const RentPaymentEntry& entry, QWidget* parent);
    static bool askShortfall(RentPaymentDecision& decision, QWidget* parent);
    static void askExcess(RentPaymentDecision& decision);
    static void askLateFee(RentPaymentDecision& decision);
    static void collect(const std::optional<AccountEntry>& prepared, std::vector<AccountEntry>& entries,
                        QWidget* parent);
};
