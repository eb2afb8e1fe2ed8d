#include "accounts/rent_controller_ui.h"

#include "accounts/rent_page.h"
#include "common/tenant_context.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_queries.h"

RentController::RentController(TenantContext& context, RentPage& page)
    : QObject(&context), m_context(context), m_page(page) {
    connect(&context, &TenantContext::tenantChanged, this, &RentController::refresh);
    connect(&page, &RentPage::monthYearChanged, this, &RentController::refresh);
    // The main window selected its first tenant before this controller existed.
    refresh();
}

void RentController::refresh() {
    const qint64 tenantId = m_context.currentTenantId();
    const int month = m_page.selectedMonth();
    const int year = m_page.selectedYear();
    if (tenantId <= 0 || month < 1 || year < 2000) {
        m_page.showMonthSituation(QString(), false, QString(), QString());
        return;
    }
    const auto rents = ContractQueries::FirstContractRents(month, year, tenantId);
    const bool complex = ContractQueries::HasComplexContract(month, year, tenantId);
    if (!rents) {
        QString monthName;
        MainOperations::MonthNameOf(month, monthName);
        m_page.showMonthSituation(m_context.currentTenantName() + QStringLiteral(" has no contract in ") +
                                      monthName + QLatin1Char(' ') + QString::number(year),
                                  complex, QString(), QString());
        return;
    }
    m_page.showMonthSituation(QString(), complex, MoneyDisplay::text(rents->ssRent),
                              MoneyDisplay::text(rents->fwRent));
}
