/*
 * Builds a delimited text report of one month's vacancies from the stored vacancy tables. read
 * fetches the units with spaces available, then their empty beds, and joins them on the vacancy
 * unit key. The constructor holds that data with the title phrase, delimiter and date. lines lays
 * out a heading, one block per unit and a closing rule, and write hands these to ReportLines.
 * document wraps all of this in a build callback, so reading happens only when the document is
 * built.
 */
#include "property/vacancy_export.h"

#include "common/regional.h"
#include "common/text_helpers.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "reports/report_lines.h"

#include <QHash>
#include <QSqlQuery>

namespace {
// Separator of 115 dashes, placed before each unit block and at the report's end.
const QString Rule = QString(115, QLatin1Char('-'));

// Binds the :Month and :Year parameters that both queries in read use.
QVariantMap monthValues(const VacancyMonth& month) {
    return {{QStringLiteral("Month"), month.month}, {QStringLiteral("Year"), month.year}};
}
} // namespace

QString VacancyExport::groupCaption(const VacancyMonth& month) {
    return QStringLiteral("Vacancies for ") + month.title();
}

QList<VacancyExport::Unit> VacancyExport::read(const VacancyMonth& month) {
    const QSqlDatabase db = Connections::main();
    QSqlQuery units = Sql::execNamed(
        db,
        Sql::lines({QStringLiteral("SELECT Building.Name, Unit.Name, VacantUnit.VacantUnitID, "
                                   "VacantUnit.AvailableSpaces, VacantUnit.Address, VacantUnit.BedroomCount, "
                                   "VacantUnit.BathroomCount, VacantUnit.MaximumOccupancy, "
                                   "VacantUnit.AmenitiesList, VacantUnit.UtilitiesList"),
                    QStringLiteral("FROM Building INNER JOIN (Unit INNER JOIN VacantUnit ON Unit.UnitID = "
                                   "VacantUnit.UnitID) ON Building.BuildingID = Unit.BuildingID"),
                    QStringLiteral("WHERE (VacantUnit.Month=:Month) AND (VacantUnit.Year=:Year) AND "
                                   "(VacantUnit.AvailableSpaces > 0)"),
                    QStringLiteral("ORDER BY Building.Name, Unit.Name;")}),
        monthValues(month));
    QList<Unit> found;
    // Maps each vacancy unit key to its position in found, so the second query can attach beds to
    // it.
    QHash<qint64, int> byKey;
    while (units.next()) {
        byKey.insert(units.value(2).toLongLong(), int(found.size()));
        // Fields follow the Unit order, which differs from the select order: columns 4, 8, 9, then
        // 5, 6, 7, 3.
        found.append({units.value(0).toString(),
                      units.value(1).toString(),
                      units.value(4).toString(),
                      units.value(8).toString(),
                      units.value(9).toString(),
                      units.value(5).toInt(),
                      units.value(6).toInt(),
                      units.value(7).toInt(),
                      units.value(3).toInt(),
                      {}});
    }
    QSqlQuery spaces = Sql::execNamed(
        db,
        Sql::lines(
            {QStringLiteral("SELECT VacantSpace.VacantUnitID, BedroomType.Name, VacantSpace.SSRent, "
                            "VacantSpace.FWRent, VacantSpace.VacancyDate, VacantSpace.VacancyUntilDate"),
             QStringLiteral("FROM (BedroomType INNER JOIN VacantSpace ON BedroomType.BedroomTypeID = "
                            "VacantSpace.BedroomTypeID) INNER JOIN VacantUnit ON "
                            "VacantUnit.VacantUnitID = VacantSpace.VacantUnitID"),
             QStringLiteral("WHERE (VacantUnit.Month=:Month) AND (VacantUnit.Year=:Year)"),
             QStringLiteral("ORDER BY VacantSpace.VacantUnitID, BedroomType.Name, VacancyDate, "
                            "VacancyUntilDate;")}),
        monthValues(month));
    // Beds are fetched for every vacancy unit of the month. Those of units left out by the
    // AvailableSpaces filter find no key and are dropped, and beds keep the query's order within
    // each unit.
    while (spaces.next()) {
        const auto unit = byKey.constFind(spaces.value(0).toLongLong());
        if (unit != byKey.constEnd())
            found[*unit].spaces.append({spaces.value(1).toString(), Money::fromDb(spaces.value(2)),
                                        Money::fromDb(spaces.value(3)), spaces.value(4).toString(),
                                        spaces.value(5).toString()});
    }
    return found;
}

VacancyExport::VacancyExport(const VacancyMonth& month, const QList<Unit>& units, const QString& titlePhrase,
                             const QString& delimiter, const QDate& today)
    : m_month(month), m_units(units), m_titlePhrase(titlePhrase), m_delimiter(delimiter), m_today(today) {}

QStringList VacancyExport::lines() const {
    // Heading: the title phrase, the caption with today's short date, then a blank line.
    QStringList lines = {m_titlePhrase,
                         groupCaption(m_month) + QStringLiteral(" (as of ") +
                             Regional::formatShortDate(m_today) + QLatin1Char(')'),
                         QString()};
    for (const Unit& unit : m_units)
        addUnit(lines, unit);
    lines << Rule;
    return lines;
}

void VacancyExport::addUnit(QStringList& lines, const Unit& unit) const {
    const QString d = m_delimiter;
    // Each heading line is label, delimiter, value; the column header starts with a delimiter to
    // leave the first column for bed numbers.
    lines << Rule << QString() << QStringLiteral("Property") + d + unit.propertyName
          << QStringLiteral("Unit") + d + unit.unitName << QStringLiteral("Address") + d + unit.address
          << QStringLiteral("Amenities") + d + unit.amenities
          << QStringLiteral("Utils Paid by Tenant") + d + unit.utilities
          << QStringLiteral("# Bedrooms") + d + QString::number(unit.bedroomCount)
          << QStringLiteral("# Bathrooms") + d + QString::number(unit.bathroomCount)
          << QStringLiteral("Max Occupancy") + d + QString::number(unit.maximumOccupancy)
          << QStringLiteral("# Vacancies") + d + QString::number(unit.availableSpaces)
          << d + QStringLiteral("Bedroom") + d + QStringLiteral("SS Rent") + d + QStringLiteral("FW Rent") +
                 d + QStringLiteral("Vacancy Date") + d + QStringLiteral("Vacant Until");
    // Beds are numbered from 1 within each unit, and each bed line ends with a trailing delimiter.
    int number = 0;
    for (const Space& space : unit.spaces)
        lines << QString::number(++number) + d + space.bedroom + d + space.ssRent.toCurrencyString() + d +
                     space.fwRent.toCurrencyString() + d + space.vacancyDate + d + space.vacantUntil + d;
    lines << QString();
}

void VacancyExport::write(QIODevice& output) const {
    ReportLines::write(output, lines());
}

ReportDocument VacancyExport::document(const VacancyMonth& month) {
    ReportDocument document;
    document.name = TextHelpers::safeText(groupCaption(month));
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The callback keeps a copy of the month and reads the data, the settings and the current date
    // only when it runs, so the output reflects that moment.
    document.build = [month](QIODevice& output) {
        VacancyExport(month, read(month), programSettings().TitlePhrase, programSettings().Delimiter,
                      CurrentDate())
            .write(output);
    };
    return document;
}
