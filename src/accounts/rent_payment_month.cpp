/*
 * Reads a tenant's rent month with the program settings applied and builds payment decisions for
 * one of its contracts. The month is calculated once in the constructor, and every decide call
 * reuses it.
 */
#include "accounts/rent_payment_month.h"

#include "accounts/late_fee.h"
#include "data/program_settings.h"

RentPaymentMonth::RentPaymentMonth(qint64 tenantId, int month, int year) {
    // Settings are applied before the tenant, month and year are set and Calculate runs.
    m_month.applySettings();
    m_month.setTenantID(tenantId);
    m_month.setMonth(month);
    m_month.setYear(year);
    m_month.Calculate();
}

RentPaymentDecision RentPaymentMonth::decide(const RentPaymentEntry& entry, qint64 contractId) const {
    RentPaymentDecision decision(entry, RentMonthFigures::rounded(contractId,
                                                                  m_month.RentAmountByContract(contractId),
                                                                  m_month.RentDueByContract(contractId)));
    // Without this lookup the late fee keeps its default, so asksLateFee stays false.
    if (decision.lateFeeMayApply(programSettings().PromptOnLatePayment))
        decision.setLateFee(LateFeeDue(entry.month, entry.year, contractId, entry.date));
    return decision;
}
