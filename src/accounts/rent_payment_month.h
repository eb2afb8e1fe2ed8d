#pragma once

#include "accounts/contract_month.h"
#include "accounts/rent_payment_decision.h"

// The rent month a new payment is for, read with the program's settings: the
// tenant's contracts in it with their figures, whether the user must choose
// one, and the decision of a payment for the chosen contract with the late
// fee looked up when it may apply.
class RentPaymentMonth {
public:
    RentPaymentMonth(qint64 tenantId, int month, int year);

    const TContractMonth& contracts() const { return m_month; }
    int contractCount() const { return m_month.ContractCount(); }
    // Two or more contracts: the "Multiple Contracts" window asks which one is paid.
    bool needsContractChoice() const { return m_month.ContractCount() > 1; }
    // The contract when there is just one, else 0.
    qint64 singleContractId() const { return m_month.SingleContractID(); }
    bool includes(qint64 contractId) const { return m_month.rowOfContract(contractId) != nullptr; }

    // The decision of a payment for the contract: its rounded figures and, with
    // Prompt on Late Payment set and rent due, the late fee as of the payment date.
    RentPaymentDecision decide(const RentPaymentEntry& entry, qint64 contractId) const;

private:
    TContractMonth m_month;
};
