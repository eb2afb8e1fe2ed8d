/*
 * Implements the three cash-flow commands, which share one path: selectionOf turns the options
 * into a CashFlowSelection, CashFlowReport::compute builds the report, and each command reads the
 * report's scope and figures. cash-flow only serialises them. owner-income-report also reads the
 * managers from the Landlord table, writes an RTF document to --to and throws unless the write
 * reports Written. qif builds a QifExport for the manager or the owner and hands it to
 * QifExportHistory::write, which returns an error text. ownerJson, linesJson and managementJson
 * shape the JSON with money as decimal strings, and run sends any unmatched command to
 * owner-income-report.
 */
#include "cash_flow_commands.h"

#include "cli_options.h"
#include "rent_commands.h"

#include "data/connections.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "qif/qif_export.h"
#include "qif/qif_export_history.h"
#include "reports/cash_flow_report.h"
#include "reports/owner_income_report.h"
#include "reports/report_error.h"
#include "reports/report_output.h"
#include "reports/report_values.h"

#include <QFileInfo>

namespace CashFlowCommands {

namespace {

using Line = CashFlowFigures;

// The selection of the options: --property ID or --owner ID (all properties
// without either), --month and --year, and the window's days.
CashFlowSelection selectionOf(const CliArguments& arguments) {
    // Both presence checks come first, so giving both options is refused before month, year or
    // either key is read.
    const bool byProperty = arguments.values.contains(QStringLiteral("property"));
    const bool byOwner = arguments.values.contains(QStringLiteral("owner"));
    if (byProperty && byOwner)
        throw CliError(QStringLiteral("give --property or --owner, not both"));
    const int month = CliOptions::month(arguments);
    const int year = CliOptions::year(arguments);
    CashFlowSelection selection;
    // A property key is taken with existingKey against the Building table and an owner key against
    // Landlord; "all properties" passes key 0.
    if (byProperty)
        selection = CashFlowSelection::ofMonth(
            CashFlowSelection::Filter::ByProperty,
            CliOptions::existingKey(arguments, QStringLiteral("property"), QStringLiteral("Building")), month,
            year);
    else if (byOwner)
        selection = CashFlowSelection::ofMonth(
            CashFlowSelection::Filter::ByOwner,
            CliOptions::existingKey(arguments, QStringLiteral("owner"), QStringLiteral("Landlord")), month,
            year);
    else
        selection = CashFlowSelection::ofMonth(CashFlowSelection::Filter::AllProperties, 0, month, year);
    // One message serves both day options, whose allowed range is 0 to
    // CashFlowSelection::MostDays.
    const QString days = QStringLiteral("a number of days from 0 to %1").arg(CashFlowSelection::MostDays);
    // When left out, each day count keeps the value ofMonth gave the selection.
    if (arguments.values.contains(QStringLiteral("look-back")))
        selection.lookBackDays = int(CliOptions::integer(arguments, QStringLiteral("look-back"), 0,
                                                         CashFlowSelection::MostDays, days));
    if (arguments.values.contains(QStringLiteral("look-forward")))
        selection.lookForwardDays = int(CliOptions::integer(arguments, QStringLiteral("look-forward"), 0,
                                                            CashFlowSelection::MostDays, days));
    return selection;
}

QString filterName(CashFlowSelection::Filter filter) {
    // AllProperties breaks out of the switch to reach the "all" return, which also covers any
    // value outside the three cases.
    switch (filter) {
    case CashFlowSelection::Filter::ByProperty:
        return QStringLiteral("property");
    case CashFlowSelection::Filter::ByOwner:
        return QStringLiteral("owner");
    case CashFlowSelection::Filter::AllProperties:
        break;
    }
    return QStringLiteral("all");
}

JsonValue ownerJson(const CashFlowScope& scope) {
    // Without a found owner an empty JsonValue is returned, and neither owner nor terms are read.
    if (!scope.ownerFound())
        return JsonValue();
    const CashFlowScope::Owner& owner = scope.owner();
    JsonValue retained = JsonValue::object();
    // The keys are indexed by item number from 0 to ItemCount - 1, so their order must follow
    // ManagementAgreementTerms' items and ItemCount must not exceed these six.
    const QString keys[] = {QStringLiteral("rent"),           QStringLiteral("utilities"),
                            QStringLiteral("otherReceipts"),  QStringLiteral("deposits"),
                            QStringLiteral("managementFees"), QStringLiteral("propertyExpenses")};
    for (int item = 0; item < ManagementAgreementTerms::ItemCount; ++item)
        retained.insert(keys[item], scope.terms().retainedByManager[item]);
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("id"), owner.landlordId)
        .insert(QStringLiteral("name"),
                ReportValues::personName(owner.firstName, owner.middleName, owner.lastName))
        .insert(QStringLiteral("retainedByManager"), std::move(retained));
    return json;
}

JsonValue linesJson(const CashFlowFigures& figures) {
    JsonValue lines = JsonValue::array();
    // Produces one object per line in enum order, 0 to LineCount - 1; Keys and Captions are
    // indexed by the same line value.
    for (int index = 0; index < Line::LineCount; ++index) {
        const auto line = Line::Line(index);
        JsonValue json = JsonValue::object();
        // shownToOwner is inserted as it is, not through toDecimalString, unlike the two amounts
        // before it.
        json.insert(QStringLiteral("line"), Line::Keys[line])
            .insert(QStringLiteral("caption"), Line::Captions[line])
            .insert(QStringLiteral("total"), figures.total(line).toDecimalString())
            .insert(QStringLiteral("remittedToOwner"), figures.remitted(line).toDecimalString())
            .insert(QStringLiteral("shownToOwner"), figures.remittedShown(line));
        lines.append(std::move(json));
    }
    return lines;
}

JsonValue managementJson(const CashFlowFigures& figures) {
    const CashFlowFigures::Counts& counts = figures.counts();
    JsonValue countJson = JsonValue::object();
    countJson.insert(QStringLiteral("properties"), counts.properties)
        .insert(QStringLiteral("units"), counts.units)
        .insert(QStringLiteral("rooms"), counts.rooms)
        .insert(QStringLiteral("spaces"), counts.spaces);
    // Seven names indexed by component number, so their order must follow
    // CashFlowFigures::Component and ComponentCount must not exceed seven.
    const QString components[] = {QStringLiteral("monthly"),   QStringLiteral("perProperty"),
                                  QStringLiteral("perUnit"),   QStringLiteral("perBedroom"),
                                  QStringLiteral("perRental"), QStringLiteral("perRent"),
                                  QStringLiteral("perOther")};
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("recorded"), figures.totals().managementRecorded.toDecimalString());
    for (int component = 0; component < CashFlowFigures::ComponentCount; ++component)
        json.insert(components[component],
                    figures.component(CashFlowFigures::Component(component)).toDecimalString());
    json.insert(QStringLiteral("counts"), std::move(countJson));
    return json;
}

} // namespace

bool handles(const QString& command) {
    return command == QLatin1String("cash-flow") || command == QLatin1String("owner-income-report") ||
           command == QLatin1String("qif");
}

// Only owner-income-report needs the cache database opened; cash-flow and qif run without it.
bool needsCache(const QString& command) {
    return command == QLatin1String("owner-income-report");
}

JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("cash-flow"))
        return cashFlow(arguments);
    if (arguments.command == QLatin1String("qif"))
        return qifExport(arguments);
    return ownerIncomeReport(arguments);
}

JsonValue cashFlow(const CliArguments& arguments) {
    const CashFlowReport report = CashFlowReport::compute(selectionOf(arguments));
    const CashFlowSelection& selection = report.selection();
    JsonValue properties = JsonValue::array();
    // The building ids the scope covers: one for --property, the owner's buildings for --owner,
    // and every covered building otherwise.
    for (qint64 id : report.scope().buildingIds())
        properties.append(id);
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("filter"), filterName(selection.filter))
        .insert(QStringLiteral("month"), selection.month)
        .insert(QStringLiteral("year"), selection.year)
        .insert(QStringLiteral("windowStart"), CliOptions::isoDate(selection.windowStart()))
        .insert(QStringLiteral("windowEnd"), CliOptions::isoDate(selection.windowEnd()))
        .insert(QStringLiteral("remitRentAsReceived"), report.remitsRentAsReceived())
        .insert(QStringLiteral("properties"), std::move(properties))
        .insert(QStringLiteral("owner"), ownerJson(report.scope()))
        .insert(QStringLiteral("lines"), linesJson(report.figures()))
        .insert(QStringLiteral("managementServices"), managementJson(report.figures()));
    return result;
}

// Writes the document to --to (replaced when it exists) without opening it.
JsonValue ownerIncomeReport(const CliArguments& arguments) {
    const CashFlowReport report = CashFlowReport::compute(selectionOf(arguments));
    // Only Landlord rows with TypeCode 1 or 3 are read, and only for the document's manager block;
    // the cursor is opened before managerBlock reads it.
    TableCursor managers(Connections::MainConnection, QStringLiteral("Landlord"),
                         QStringLiteral("LandlordID"));
    managers.setFilter(QStringLiteral("TypeCode=1 OR TypeCode=3"));
    managers.open();
    const CashFlowScope& scope = report.scope();
    // The listed name is "All Properties" when the scope covers everything, the owner's list name
    // under --owner, and otherwise the property's name.
    const QString listed = scope.coversAllProperties() ? QStringLiteral("All Properties")
                           : report.selection().filter == CashFlowSelection::Filter::ByOwner
                               ? scope.owner().listName()
                               : scope.propertyName();
    const OwnerIncomeReport document(report, listed, ReportValues::managerBlock(managers));
    // Made absolute, so the path printed in "file" names the file written regardless of the
    // working directory.
    const QString path = QFileInfo(arguments.values.value(QStringLiteral("to"))).absoluteFilePath();
    const ReportOutput::WriteResult written = ReportOutput::writeFile(document.document(), path);
    // Any status other than Written throws; simplified() collapses the message's line breaks and
    // runs of spaces into single spaces.
    if (written.status != ReportOutput::WriteResult::Status::Written)
        throw CliError(written.message.simplified());
    // Read only after the file is written; an empty lookup text is printed as an empty JsonValue
    // rather than as an empty string.
    const OwnerIncomeReport::LookupMessage lookup = OwnerIncomeReport::lookupMessage(scope);
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("file"), path)
        .insert(QStringLiteral("documentName"), document.documentName())
        .insert(QStringLiteral("owner"), ownerJson(scope))
        .insert(QStringLiteral("ownerMessage"), lookup.text.isEmpty() ? JsonValue() : JsonValue(lookup.text))
        .insert(QStringLiteral("net"), report.figures().remitted(Line::NetReceipts).toDecimalString());
    return result;
}

// Writes the QIF file to --out and records it in the export history.
JsonValue qifExport(const CliArguments& arguments) {
    const QString recipient = arguments.values.value(QStringLiteral("for"));
    // The recipient is checked before the report is computed, so a bad --for fails without reading
    // the database.
    if (recipient != QLatin1String("manager") && recipient != QLatin1String("owner"))
        throw CliError(QStringLiteral("--for takes manager or owner"));
    const CashFlowReport report = CashFlowReport::compute(selectionOf(arguments));
    const QifExport qif(report,
                        recipient == QLatin1String("owner") ? QifExport::Recipient::Owner
                                                            : QifExport::Recipient::Manager,
                        QifExport::Categories::fromSettings(), CurrentDate());
    const QString path = QFileInfo(arguments.values.value(QStringLiteral("out"))).absoluteFilePath();
    // An empty return means success; any text becomes the CliError and nothing is printed.
    const QString error = QifExportHistory::write(qif, path, CurrentDate());
    if (!error.isEmpty())
        throw CliError(error);
    JsonValue result = JsonValue::object();
    // transactions and splits are qif's counts, while transactionCount is its text form from
    // countText.
    result.insert(QStringLiteral("file"), path)
        .insert(QStringLiteral("for"), recipient)
        .insert(QStringLiteral("exportedFor"), qif.exportedFor())
        .insert(QStringLiteral("timePeriod"), qif.timePeriod())
        .insert(QStringLiteral("transactions"), qif.transactionCount())
        .insert(QStringLiteral("splits"), qif.splitCount())
        .insert(QStringLiteral("transactionCount"), qif.countText())
        .insert(QStringLiteral("message"), qif.successMessage());
    return result;
}

} // namespace CashFlowCommands
