/*
 * Keeps the Rent page's month summary in step with the selected tenant and the chosen month and
 * year. The constructor connects refresh to the tenant browser's tenantRefreshed signal and to
 * both drop-downs' index changes, then runs it once. refresh builds a "has no contract" sentence
 * when ContractQueries finds no contract, looks up the season rents of the first contract
 * overlapping the rent period, and hands both, with the complex-contract flag, to
 * showMonthSituation.
 */
#include "app/rent_controller.h"

#include "accounts/rent_period.h"
#include "app/main_operations.h"
#include "app/main_window.h"
#include "app/rent_page.h"
#include "app/tenant_browser.h"
#include "common/money.h"
#include "contracts/contract_queries.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QComboBox>

namespace {

struct SeasonAmounts {
    QString ssRent;
    QString fwRent;
};

// The season amounts of the tenant's first contract in the rent period.
SeasonAmounts firstContractAmounts(qint64 tenantId, const RentPeriod& period) {
    // A contract overlaps the period when it begins on or before the period's end and ends on or
    // after its start. The ordering makes the first row the earliest-beginning contract, with ties
    // broken by end date and then key.
    QSqlQuery query =
        Sql::exec(Connections::main(),
                  QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate, "
                                 "Contract.SSRent, Contract.FWRent FROM Contract "
                                 "WHERE (Contract.TenantID = ?) AND (Contract.BeginDate <= ?) AND "
                                 "(Contract.EndDate >= ?) ORDER BY Contract.BeginDate, "
                                 "Contract.EndDate, Contract.ContractID"),
                  {tenantId, period.endSerial, period.startSerial});
    // With no overlapping contract, both amounts stay empty strings.
    if (!query.next())
        return {};
    // Columns 3 and 4 are SSRent and FWRent, in the order the SELECT lists them.
    return {Money::fromDb(query.value(3)).toCurrencyString(),
            Money::fromDb(query.value(4)).toCurrencyString()};
}

} // namespace

RentController::RentController(TfrmMain& main) : QObject(&main), m_main(main) {
    // tenantRefreshed carries the tenant id, but refresh ignores it and reads the selection from
    // the browser itself.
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
    // An unselected drop-down has index -1, which RentPage turns into month 0 or year 1999. Those,
    // or a missing tenant, clear the summary instead of querying.
    if (tenantId <= 0 || month < 1 || year < 2000) {
        page->showMonthSituation(QString(), false, QString(), QString());
        return;
    }
    QString noContract;
    // Only when no contract is found does noContract get text, e.g. "Ann has no contract in March
    // 2024". Otherwise it stays empty.
    if (!ContractQueries::HasContract(month, year, tenantId)) {
        QString monthName;
        MainOperations::MonthNameOf(month, monthName);
        noContract = m_main.tenantBrowser()->currentTenantName() + QStringLiteral(" has no contract in ") +
                     monthName + QLatin1Char(' ') + QString::number(year);
    }
    const RentPeriod period = RentPeriod::of(year, month, programSettings().RentBeginDay);
    // The amounts use the rent period, while the no-contract and complex-contract checks are given
    // the month and year directly.
    const SeasonAmounts amounts = firstContractAmounts(tenantId, period);
    page->showMonthSituation(noContract, ContractQueries::HasComplexContract(month, year, tenantId),
                             amounts.ssRent, amounts.fwRent);
}
