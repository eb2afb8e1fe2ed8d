/*
 * Builds the data for the contract chart of a tenant or of a unit over a window of about two years
 * that yearOffset moves by whole years. build derives the window and the captions, reads the other
 * contracts that cross the window, and turns the proposed contract and the stored ones into
 * numbered bars. It then sets the bar thickness and the notes. windowStartFor, windowEndFor and
 * barThickness can also be used on their own.
 */
#include "contracts/contract_chart_data.h"

#include "common/regional.h"
#include "common/serial_date.h"
#include "contracts/contract_unit.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QSqlQuery>

namespace {

QDate monthOf(const QDate& today, int yearOffset) {
    // The first day of today's month, moved by whole years.
    return QDate(today.year(), today.month(), 1).addYears(yearOffset);
}

} // namespace

QDate ContractChartData::windowStartFor(const QDate& today, int yearOffset) {
    // Example: a day in mid-May with offset 0 gives a window from June 1 of the previous year to
    // May 1 of the next year; offset -1 moves both ends one year back.
    return monthOf(today, yearOffset).addMonths(-11);
}

QDate ContractChartData::windowEndFor(const QDate& today, int yearOffset) {
    return monthOf(today, yearOffset).addMonths(12);
}

int ContractChartData::barThickness(int rows) {
    // Zero rows would divide by zero, so they get the largest thickness.
    if (rows == 0)
        return 20;
    // Sixty is shared among the bars and kept between 5 and 20: 2 bars give 20, 4 give 15 and 20
    // give 5.
    return qBound(5, 60 / rows, 20);
}

ContractChartData ContractChartData::build(const ContractChartInput& input, int yearOffset,
                                           const QDate& today) {
    ContractChartData chart;
    chart.windowStart = windowStartFor(today, yearOffset);
    chart.windowEnd = windowEndFor(today, yearOffset);
    const bool tenantMode = input.mode == ContractChartInput::Mode::Tenant;

    chart.groupCaption = tenantMode ? QStringLiteral("Contracts with ") + input.tenantName
                                    : QStringLiteral("Contracts on ") + input.unitCaption;
    chart.windowCaption = chart.groupCaption;
    chart.noContractsText = tenantMode
                                ? QStringLiteral("No contracts found in this time period with this tenant")
                                : QStringLiteral("No contracts found in this time period for this unit");
    // Units only: 1 bed adds " (supports 1 tenant)" and 3 beds add " (supports 3 tenants)", while
    // groupCaption stays without it.
    if (!tenantMode && input.bedCount > 0)
        chart.windowCaption += QStringLiteral(" (supports ") + QString::number(input.bedCount) +
                               QStringLiteral(" tenant") +
                               (input.bedCount == 1 ? QStringLiteral(")") : QStringLiteral("s)"));

    // The today mark belongs only to the current window. todayMark is the first day of the month,
    // while the label names the month and year.
    chart.showToday = yearOffset == 0;
    chart.todayMark = monthOf(today, 0);
    chart.todayLabel =
        Regional::monthAbbreviation(today.month()) + QLatin1Char(' ') + QString::number(today.year());

    // The tenant or unit key and the excluded contract are bound by name, and the window dates are
    // inlined as text from SerialDate::sqlText. The strict comparisons keep only contracts that
    // begin before the window's end and end after its start, so a contract that merely touches an
    // edge is left out.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Contract.BeginDate, Contract.EndDate, Contract.BedroomType, "
                            "Tenant.FirstName, Tenant.LastName, Contract.SSRent, Contract.FWRent, "
                            "Contract.ForSale, BedroomType.Name"),
             QStringLiteral("FROM BedroomType INNER JOIN (Tenant INNER JOIN Contract ON Tenant.TenantID = "
                            "Contract.TenantID) ON (BedroomType.BedroomTypeID = Contract.BedroomType)"),
             tenantMode ? QStringLiteral("WHERE (Contract.TenantID=:TenantID) AND ")
                        : QStringLiteral("WHERE (Contract.UnitID=:UnitID) AND "),
             QStringLiteral("(Contract.ContractID<>:ContractID) AND "),
             QStringLiteral("(Contract.BeginDate < ") + SerialDate::sqlText(chart.windowEnd) +
                 QStringLiteral(") AND "),
             QStringLiteral("(Contract.EndDate > ") + SerialDate::sqlText(chart.windowStart) +
                 QStringLiteral(")"),
             QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate, Tenant.FirstName, "
                            "Tenant.LastName;")}),
        {{tenantMode ? QStringLiteral("TenantID") : QStringLiteral("UnitID"),
          tenantMode ? input.tenantId : input.unitId},
         {QStringLiteral("ContractID"), input.excludedContract}});
    while (rows.next()) {
        Contract contract;
        contract.begin = SerialDate::fromDb(rows.value(0));
        contract.end = SerialDate::fromDb(rows.value(1));
        contract.firstName = rows.value(3).toString();
        contract.lastName = rows.value(4).toString();
        contract.ssRent = Money::fromDb(rows.value(5));
        contract.fwRent = Money::fromDb(rows.value(6));
        contract.forSale = rows.value(7).toInt() != 0;
        contract.bedroom = bedroomTypeName(rows.value(2).toInt());
        chart.contracts.append(contract);
    }

    // The proposed contract at the bottom, the latest contract next to it and
    // the earliest at the top.
    int row = 0;
    if (input.showProposed) {
        Bar proposed;
        proposed.row = row++;
        proposed.begin = input.proposedBegin;
        proposed.end = input.proposedEnd;
        proposed.colour = Colour::Red;
        // A nonzero excluded contract means an existing contract is being edited.
        proposed.label = (input.excludedContract != 0 ? QStringLiteral("Conflicting Edited Contract with ")
                                                      : QStringLiteral("Conflicting New Contract with ")) +
                         input.tenantName;
        chart.bars.append(proposed);
    }
    // The query orders by begin date, so walking backwards numbers the latest-beginning contract
    // first.
    for (qsizetype i = chart.contracts.size() - 1; i >= 0; --i) {
        const Contract& contract = chart.contracts[i];
        Bar bar;
        bar.row = row++;
        bar.begin = contract.begin;
        bar.end = contract.end;
        bar.label = contract.firstName + QLatin1Char(' ') + contract.lastName + QStringLiteral(" - ") +
                    contract.bedroom;
        // Only for-sale contracts that end after today turn green and raise the note; every other
        // bar keeps its default colour.
        if (contract.forSale && contract.end > today) {
            bar.colour = Colour::Green;
            chart.forSaleNote = true;
        }
        chart.bars.append(bar);
    }
    chart.thickness = barThickness(int(chart.bars.size()));

    // Strict comparisons: a date lying on either edge of the window does not count as inside.
    auto inside = [&](const QDate& date) { return date > chart.windowStart && date < chart.windowEnd; };
    // The note shows when no stored contract crosses the window and the proposed contract is
    // either absent or has both ends outside the window, for example both ends before it.
    chart.noContractsNote =
        chart.contracts.isEmpty() &&
        !(input.showProposed && (inside(input.proposedBegin) || inside(input.proposedEnd)));
    return chart;
}
