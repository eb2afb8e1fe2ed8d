/*
 * Ties a RentPage to the tenant context. Tenant changes, month and year changes and the page's
 * pay, edit and delete buttons all arrive here. refresh recomputes the month's notices, season
 * rents and rent due from contract queries and RentPaymentMonth, then pushes them into the page.
 * The payment list's scroll, open and close events update the selected payment's details. After a
 * payment is recorded, edited or deleted, the payment dataset is reloaded through DatasetKey, and
 * accountEntriesChanged fires when account entries were also created or removed.
 */
#include "accounts/rent_controller_ui.h"

#include "accounts/payment_messages.h"
#include "accounts/rent_page.h"
#include "accounts/rent_payment_month.h"
#include "accounts/rent_payment_ui.h"
#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_queries.h"
#include "data/dataset_key.h"
#include "data/tenant_datasets.h"
#include "people/tenant_name.h"

RentController::RentController(TenantContext& context, RentPage& page)
    : QObject(&context), m_context(context), m_page(page), m_paymentDate(context.today()) {
    TenantDatasets& tenants = context.tenants();
    page.showPayments(tenants.sqlPayment);

    connect(&context, &TenantContext::tenantChanged, this, &RentController::tenantRefreshed);
    connect(&page, &RentPage::monthYearChanged, this, [this] { DbAction::run([this] { refresh(); }); });
    // The remembered date changes only when the date field is left; refresh writes it back each
    // time, so it carries over across tenants, months and years.
    connect(&page, &RentPage::paymentDateLeft, this, [this](const QDate& date) { m_paymentDate = date; });
    connect(&page, &RentPage::payRentClicked, this, &RentController::spdbtnPayNowClick);
    connect(&page, &RentPage::editPaymentClicked, this, &RentController::spdbtnEditHistoryClick);
    connect(&page, &RentPage::deletePaymentClicked, this, &RentController::spdbtnDeleteRentClick);

    Dataset* payments = tenants.sqlPayment;
    connect(payments, &Dataset::afterScroll, this, &RentController::sqlPaymentAfterScroll);
    // Opening and closing run the same handler as scrolling, so the details follow when the list
    // reloads or empties.
    connect(payments, &Dataset::afterOpen, this, &RentController::sqlPaymentAfterScroll);
    connect(payments, &Dataset::afterClose, this, &RentController::sqlPaymentAfterScroll);

    // The main window selected its first tenant before this controller existed.
    DbAction::run([&] { tenantRefreshed(tenants.selectedTenantId()); });
}

void RentController::tenantRefreshed(qint64 tenantId) {
    Dataset* payments = m_context.tenants().sqlPayment;
    // Tenant 0 means no tenant, so the list is not opened, and a list that is already open is not
    // reopened here.
    if (tenantId != 0 && !payments->isOpen())
        payments->open();
    sqlPaymentAfterScroll();
    refresh();
}

void RentController::refresh() {
    m_page.setPaymentDate(m_paymentDate);
    const qint64 tenantId = m_context.currentTenantId();
    const int month = m_page.selectedMonth();
    const int year = m_page.selectedYear();
    // With no tenant, no month or a year before 2000, the notices are blanked and Pay Rent is
    // disabled before any query runs.
    if (tenantId <= 0 || month < 1 || year < 2000) {
        m_page.showMonthSituation(QString(), false, QString(), QString());
        m_page.enablePayRent(false);
        return;
    }
    const auto rents = ContractQueries::FirstContractRents(month, year, tenantId);
    const bool complex = ContractQueries::HasComplexContract(month, year, tenantId);
    QString noContract;
    // When no contract rents are found for the month, the notice names the tenant and the month,
    // e.g. "... has no contract in June 2005"; otherwise the notice stays empty.
    if (!rents) {
        const TenantName tenant = TenantName::of(tenantId);
        noContract = PaymentMessages::noContractInMonth(tenant.firstName, tenant.lastName, month, year);
    }
    m_page.showMonthSituation(noContract, complex, rents ? MoneyDisplay::text(rents->ssRent) : QString(),
                              rents ? MoneyDisplay::text(rents->fwRent) : QString());
    // A complex-schedule contract enables Pay Rent even when no season rents were found.
    m_page.enablePayRent(rents || complex);
    const Money due = RentPaymentMonth(tenantId, month, year).contracts().TotalRentDue();
    // A total due at or below zero presets the Rent field to zero, e.g. -50 presets 0.
    m_page.setRent(due > Money() ? due : Money());
}

void RentController::sqlPaymentAfterScroll() {
    m_page.showSelectedPayment();
}

qint64 RentController::selectedPaymentId() const {
    return DatasetKey::current(*m_context.tenants().sqlPayment);
}

void RentController::reopenPayments(qint64 paymentId) {
    DatasetKey::refreshOn(*m_context.tenants().sqlPayment, paymentId);
    sqlPaymentAfterScroll();
}

void RentController::spdbtnPayNowClick() {
    const qint64 tenantId = m_context.currentTenantId();
    if (tenantId <= 0)
        return;
    RentPaymentEntry entry = m_page.newPayment();
    entry.tenantId = tenantId;
    const std::optional<PostedPayment> posted = RentPaymentUi::enterNewRentPayment(entry, m_context.window());
    if (!posted)
        return;
    m_page.clearCheckNumber();
    // The list reloads on the new payment's id so that row is selected; other listeners are told
    // only when the posting created account entries.
    DbAction::run([&] { reopenPayments(posted->payment.paymentId); });
    if (!posted->entries.empty())
        emit accountEntriesChanged();
}

void RentController::spdbtnEditHistoryClick() {
    const qint64 paymentId = selectedPaymentId();
    // Zero means no payment is selected, so there is nothing to edit.
    if (paymentId == 0)
        return;
    if (RentPaymentUi::editPayment(paymentId, m_context.window()))
        DbAction::run([&] { reopenPayments(paymentId); });
}

void RentController::spdbtnDeleteRentClick() {
    const qint64 paymentId = selectedPaymentId();
    if (paymentId == 0)
        return;
    const RentPaymentUi::Deletion deletion = RentPaymentUi::deletePayment(paymentId);
    if (deletion == RentPaymentUi::Deletion::Kept)
        return;
    // After either kind of deletion the list reloads with id 0; accountEntriesChanged fires only
    // when the linked entries were deleted too.
    DbAction::run([&] { reopenPayments(0); });
    if (deletion == RentPaymentUi::Deletion::PaymentAndEntries)
        emit accountEntriesChanged();
}
