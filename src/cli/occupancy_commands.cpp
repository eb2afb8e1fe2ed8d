/*
 * Answers the occupancy, vacancy and contracts-for-sale commands. It loads figures through
 * OccupancyFigures, UnitOccupants, VacancyCalculator and ContractsForSale and turns their rows
 * into ordered JSON. Dates print as ISO text or null, money prints as decimal strings, and bedroom
 * types are named by a lookup of the BedroomType table. occupancy and vacancy both use the
 * program's RentBeginDay and report it with their figures. contracts-for-sale depends only on
 * today's date.
 */
#include "occupancy_commands.h"

#include "cli_options.h"
#include "rent_commands.h"

#include "contracts/occupancy_figures.h"
#include "contracts/unit_occupants.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "property/contracts_for_sale.h"
#include "property/vacancy_calculator.h"

#include <QHash>
#include <QSqlQuery>

namespace OccupancyCommands {

namespace {

// Used for both the unit and its property. beds is the count's available number, and occupancyRate
// is null whenever the count has no rate.
JsonValue countJson(qint64 id, const QString& name, const OccupancyCount& count) {
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("id"), id)
        .insert(QStringLiteral("name"), name)
        .insert(QStringLiteral("beds"), count.available)
        .insert(QStringLiteral("occupied"), count.occupied)
        .insert(QStringLiteral("vacant"), count.vacant())
        .insert(QStringLiteral("occupancyRate"),
                count.hasRate() ? JsonValue(count.ratePercent()) : JsonValue());
    return json;
}

// An invalid date becomes JSON null rather than an empty string.
JsonValue dateOrNull(const QDate& date) {
    return date.isValid() ? JsonValue(CliOptions::isoDate(date)) : JsonValue();
}

// Read once per vacancy call. A type id missing from the table later yields an empty name through
// QHash::value.
QHash<int, QString> bedroomNames() {
    QSqlQuery rows =
        Sql::exec(Connections::main(), QStringLiteral("SELECT BedroomTypeID, Name FROM BedroomType"));
    QHash<int, QString> names;
    while (rows.next())
        names.insert(rows.value(0).toInt(), rows.value(1).toString());
    return names;
}

// bedroomType keeps the numeric id and bedroom its name. availableSpaces comes from the month's
// row, maximumOccupancy from the unit.
JsonValue unitVacancyJson(const VacancyUnit& unit, const UnitVacancy& row,
                          const QHash<int, QString>& bedrooms) {
    JsonValue beds = JsonValue::array();
    for (const VacantBed& bed : row.beds) {
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("bedroomType"), bed.bedroomType)
            .insert(QStringLiteral("bedroom"), bedrooms.value(bed.bedroomType))
            .insert(QStringLiteral("ssRent"), bed.ssRent.toDecimalString())
            .insert(QStringLiteral("fwRent"), bed.fwRent.toDecimalString())
            .insert(QStringLiteral("vacantSince"), dateOrNull(bed.vacancyDate))
            .insert(QStringLiteral("vacantUntil"), dateOrNull(bed.vacantUntil));
        beds.append(std::move(json));
    }
    JsonValue json = JsonValue::object();
    json.insert(QStringLiteral("unitId"), unit.unitId)
        .insert(QStringLiteral("propertyId"), unit.buildingId)
        .insert(QStringLiteral("property"), unit.propertyName)
        .insert(QStringLiteral("unit"), unit.unitName)
        .insert(QStringLiteral("availableSpaces"), row.availableSpaces)
        .insert(QStringLiteral("maximumOccupancy"), unit.numberOfSpaces)
        .insert(QStringLiteral("vacantBeds"), std::move(beds));
    return json;
}

} // namespace

bool handles(const QString& command) {
    return command == QLatin1String("occupancy") || command == QLatin1String("vacancy") ||
           command == QLatin1String("contracts-for-sale");
}

JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("occupancy"))
        return occupancy(arguments);
    if (arguments.command == QLatin1String("vacancy"))
        return vacancy(arguments);
    if (arguments.command == QLatin1String("contracts-for-sale"))
        return contractsForSale(arguments);
    // Reached only for a command that handles() does not claim.
    throw CliError(QStringLiteral("unknown command \"%1\"").arg(arguments.command));
}

JsonValue occupancy(const CliArguments& arguments) {
    const qint64 unit = CliOptions::existingKey(arguments, QStringLiteral("unit"), QStringLiteral("Unit"));
    // The figures and the projection are always loaded for today. --date only moves the day whose
    // occupants are listed, which is reported as tenantsDate.
    const QDate today = CurrentDate();
    const QDate day = arguments.values.contains(QStringLiteral("date"))
                          ? CliOptions::date(arguments, QStringLiteral("date"))
                          : today;
    const int rentBeginDay = programSettings().RentBeginDay;
    const OccupancyFigures figures = OccupancyFigures::load(unit, today, rentBeginDay);

    JsonValue projected = JsonValue::array();
    // Each projected month pairs the occupant count with the sample date figures gives for it.
    for (const ProjectedMonth& month : figures.projected) {
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("year"), month.year)
            .insert(QStringLiteral("month"), month.month)
            .insert(QStringLiteral("sampleDate"), CliOptions::isoDate(month.sampleDate))
            .insert(QStringLiteral("occupants"), month.occupants);
        projected.append(std::move(json));
    }
    JsonValue tenants = JsonValue::array();
    for (const UnitOccupant& occupant : UnitOccupants::on(unit, day)) {
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("firstName"), occupant.firstName)
            .insert(QStringLiteral("lastName"), occupant.lastName)
            .insert(QStringLiteral("beginDate"), CliOptions::isoDate(occupant.beginDate))
            .insert(QStringLiteral("endDate"), CliOptions::isoDate(occupant.endDate))
            .insert(QStringLiteral("bedroom"), occupant.bedroom)
            .insert(QStringLiteral("email"), occupant.email);
        tenants.append(std::move(json));
    }
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("today"), CliOptions::isoDate(today))
        .insert(QStringLiteral("rentBeginDay"), rentBeginDay)
        .insert(QStringLiteral("unit"), countJson(figures.unitId, figures.unitName, figures.unit))
        .insert(QStringLiteral("property"),
                countJson(figures.buildingId, figures.propertyName, figures.property))
        .insert(QStringLiteral("projected"), std::move(projected))
        .insert(QStringLiteral("tenantsDate"), CliOptions::isoDate(day))
        .insert(QStringLiteral("tenants"), std::move(tenants));
    return result;
}

JsonValue vacancy(const CliArguments& arguments) {
    const int year = CliOptions::year(arguments);
    // Without --property the calculation covers every property (0), and propertyId prints as null.
    const qint64 property =
        arguments.values.contains(QStringLiteral("property"))
            ? CliOptions::existingKey(arguments, QStringLiteral("property"), QStringLiteral("Building"))
            : 0;
    const int rentBeginDay = programSettings().RentBeginDay;
    // The months follow RentBeginDay, and the calculator also receives a history start derived
    // from those same months.
    const QList<VacancyMonth> months = VacancyMonths::year(year, rentBeginDay);
    const VacancyCalculator vacancies(months, VacancyMonths::historyStart(months, rentBeginDay), property);
    const QHash<int, QString> bedrooms = bedroomNames();

    JsonValue monthList = JsonValue::array();
    // Each month's unit list keeps only that month's rows and leaves out units with no available
    // space. The month's totals come from vacantBeds and unitsWithVacancies instead.
    for (int index = 0; index < months.size(); ++index) {
        JsonValue units = JsonValue::array();
        for (const UnitVacancy& row : vacancies.rows())
            if (row.monthIndex == index && row.availableSpaces != 0)
                units.append(unitVacancyJson(vacancies.units()[row.unitIndex], row, bedrooms));
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("year"), months[index].year)
            .insert(QStringLiteral("month"), months[index].month)
            .insert(QStringLiteral("periodStart"), CliOptions::isoDate(months[index].periodStart))
            .insert(QStringLiteral("vacantBeds"), vacancies.vacantBeds(index))
            .insert(QStringLiteral("unitsWithVacancies"), vacancies.unitsWithVacancies(index))
            .insert(QStringLiteral("units"), std::move(units));
        monthList.append(std::move(json));
    }
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("year"), year)
        .insert(QStringLiteral("propertyId"), property != 0 ? JsonValue(property) : JsonValue())
        .insert(QStringLiteral("rentBeginDay"), rentBeginDay)
        .insert(QStringLiteral("activeUnits"), int(vacancies.units().size()))
        .insert(QStringLiteral("months"), std::move(monthList));
    return result;
}

// The arguments are ignored, so the list depends only on today's date.
JsonValue contractsForSale(const CliArguments&) {
    const QDate today = CurrentDate();
    JsonValue contracts = JsonValue::array();
    for (const ContractForSale& contract : ContractsForSale::on(today)) {
        JsonValue json = JsonValue::object();
        json.insert(QStringLiteral("contractId"), contract.contractId)
            .insert(QStringLiteral("property"), contract.propertyName)
            .insert(QStringLiteral("unit"), contract.unitName)
            .insert(QStringLiteral("beginDate"), CliOptions::isoDate(contract.beginDate))
            .insert(QStringLiteral("endDate"), CliOptions::isoDate(contract.endDate))
            .insert(QStringLiteral("fwRent"), contract.fwRent.toDecimalString())
            .insert(QStringLiteral("ssRent"), contract.ssRent.toDecimalString())
            .insert(QStringLiteral("tenant"), contract.tenantName)
            .insert(QStringLiteral("phone"), contract.phoneNumber)
            .insert(QStringLiteral("comment"), contract.comment);
        contracts.append(std::move(json));
    }
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("today"), CliOptions::isoDate(today))
        .insert(QStringLiteral("contracts"), std::move(contracts));
    return result;
}

} // namespace OccupancyCommands
