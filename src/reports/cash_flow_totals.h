#pragma once

#include "common/money.h"

// The sums a cash flow is made of, for one window of days: rent and
// utilities received in the window and those remitted for the month, other
// receipts (account payments) with and without those the manager retains,
// miscellaneous income, deposits received, recorded management services,
// utilities paid, other property expenses, and the deposits returned with
// their withheld and refunded parts. Empty sums are zero.
struct CashFlowTotals {
    Money rentReceived;       // TotalRent, rent received
    Money utilitiesReceived;  // TotalUtilities, rent received
    Money rentRemitted;       // TotalRent, rent remitted
    Money utilitiesRemitted;  // TotalUtilities, rent remitted
    Money otherReceived;      // TotalFees, other receipts received
    Money otherRemitted;      // TotalFees, other receipts remitted
    Money propertyIncome;     // TotalPropertyIncome
    Money depositsReceived;   // TotalDepositPaid
    Money managementRecorded; // TotalManagementFees: expenses of category 11
    Money utilitiesPaid;      // TotalUtilitiesPaid: expenses of category 17
    Money propertyExpenses;   // TotalPropertyExpenses: every other category
    Money depositsReturned;   // TotalDepositReturned: the deposits paid back or kept
    Money depositsWithheld;   // TotalDepositWithheld
    Money depositsRefunded;   // TotalDepositRefunded
};
