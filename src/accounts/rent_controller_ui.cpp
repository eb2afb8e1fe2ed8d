#include "accounts/rent_controller_ui.h"

#include "accounts/rent_page.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "common/widgets/main_operations.h"
#include "contracts/contract_queries.h"

#include <QComboBox>

RentController::RentController(TfrmMain& main) : QObject(&main), m_main(main) {
    connect(main.tenantBrowser(), &TenantBrowser::tenantRefreshed, this, &RentController::refresh);
    RentPage* page = main.rentPage();
    connect(page->cboMonth, &QComboBox::currentIndexChanged, this, &RentController::refresh);
    connect(page->cboYear, &QComboBox::currentIndexChanged, this, &RentController::refresh);
    // The main window selected its first tenant before this controller existed.
    refresh();
}

void RentController::refresh() {
    RentPage* page = m_main.rentPage();
    const qint64 tenantId = m_main.tenantBrowser()->currentTenantId();
    const int month = page->selectedMonth();
    const int year = page->selectedYear();
    if (tenantId <= 0 || month < 1 || year < 2000) {
        page->showMonthSituation(QString(), false, QString(), QString());
        return;
    }
    const auto rents = ContractQueries::FirstContractRents(month, year, tenantId);
    const bool complex = ContractQueries::HasComplexContract(month, year, tenantId);
    if (!rents) {
        QString monthName;
        MainOperations::MonthNameOf(month, monthName);
        page->showMonthSituation(m_main.tenantBrowser()->currentTenantName() +
                                     QStringLiteral(" has no contract in ") + monthName + QLatin1Char(' ') +
                                     QString::number(year),
                                 complex, QString(), QString());
        return;
    }
    page->showMonthSituation(QString(), complex, rents->ssRent.toCurrencyString(),
                             rents->fwRent.toCurrencyString());
}
