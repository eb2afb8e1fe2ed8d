/*
 * Lists the contracts marked for sale that run on a given day and turns them into a tab-separated
 * report. on() reads the rows from the main connection into ContractForSale values, in the order
 * of Header. cells() turns each value into its eight display texts. write() puts those lines after
 * the title line. document() wraps write() in a ReportDocument built later from a copy of the
 * list.
 */
#include "property/contracts_for_sale.h"

#include "common/delimited_writer.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "reports/report_error.h"
#include "reports/report_output.h"

#include <QIODevice>
#include <QSqlQuery>

// Same order as the values returned by cells().
const QStringList ContractsForSale::Header = {
    QStringLiteral("Property"), QStringLiteral("Unit"),    QStringLiteral("Contract Date Range"),
    QStringLiteral("FW Rent"),  QStringLiteral("SS Rent"), QStringLiteral("Current Tenant"),
    QStringLiteral("Phone"),    QStringLiteral("Comment")};

QString ContractForSale::contractRange() const {
    return Regional::formatShortDate(beginDate) + QStringLiteral(" - ") + Regional::formatShortDate(endDate);
}

QStringList ContractForSale::cells() const {
    return {propertyName, unitName,    contractRange(), fwRent.toCurrencyString(), ssRent.toCurrencyString(),
            tenantName,   phoneNumber, comment};
}

// The inner joins drop any contract without a matching tenant, building or unit. COALESCE turns a
// missing first or last name into an empty part, so the name still has its blank. Dates are
// compared as serial dates bound to :Today. ContractID breaks ties between rows with the same
// property and unit.
QList<ContractForSale> ContractsForSale::on(const QDate& today) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Building.Name, Unit.Name, Contract.BeginDate, Contract.EndDate, "
                            "Contract.FWRent, Contract.SSRent, COALESCE(Tenant.FirstName, '') || ' ' || "
                            "COALESCE(Tenant.LastName, '') AS TenantName, Unit.PhoneNumber, "
                            "Contract.ForSaleComment, Contract.ContractID"),
             QStringLiteral("FROM Tenant INNER JOIN ((Contract INNER JOIN Building ON Contract.BuildingID "
                            "= Building.BuildingID) INNER JOIN Unit ON Contract.UnitID = Unit.UnitID) ON "
                            "Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE (Contract.BeginDate<=:Today) AND (Contract.EndDate>=:Today) AND "
                            "(Contract.ForSale=1)"),
             QStringLiteral("ORDER BY Building.Name, Unit.Name, Contract.ContractID;")}),
        {{QStringLiteral("Today"), SerialDate::fromDate(today)}});
    QList<ContractForSale> contracts;
    // Column 9, the ContractID, fills the first member, and the rest follow the struct's field
    // order.
    while (rows.next())
        contracts.append({rows.value(9).toLongLong(), rows.value(0).toString(), rows.value(1).toString(),
                          SerialDate::fromDb(rows.value(2)), SerialDate::fromDb(rows.value(3)),
                          Money::fromDb(rows.value(4)), Money::fromDb(rows.value(5)),
                          rows.value(6).toString(), rows.value(7).toString(), rows.value(8).toString()});
    return contracts;
}

void ContractsForSale::write(QIODevice& output, const QList<ContractForSale>& contracts) {
    // The header is the first line of the grid.
    QList<QStringList> lines{Header};
    for (const ContractForSale& contract : contracts)
        lines.append(contract.cells());
    // Always a tab, whatever the delimiter setting says.
    if (!DelimitedWriter::writeGrid(output, lines, QStringLiteral("\t")))
        throw ReportError(output.errorString());
}

ReportDocument ContractsForSale::document(const QList<ContractForSale>& contracts, const QDate& today) {
    ReportDocument document;
    document.name = QStringLiteral("Contracts For Sale as of ") + ReportOutput::datePart(today);
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The list is captured by value, so the report is built from the contracts as they were when
    // document() was called.
    document.build = [contracts](QIODevice& output) { write(output, contracts); };
    return document;
}
