/*
 * Writes and reads the stored vacancy tables on the main connection. A build empties VacantSpace
 * and VacantUnit, then inserts one VacantUnit row per calculator row and one VacantSpace row per
 * bed of it. Each bed row carries the key generated for its unit row, so the two inserts for a
 * unit must run in that order. Reads either sum the stored rows per month or hand out SQL text
 * with named parameters for the window's datasets. Progress callbacks are optional, and an empty
 * one is skipped.
 */
#include "property/vacancy_table.h"

#include "common/regional.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "data/sql_dialect.h"
#include "data/transaction.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A prepared INSERT into a table run once per row; gives the new row's key.
class Insert {
public:
    // The dialect's returning-key clause is appended. On a server the new key then comes back as a
    // result row, and elsewhere it is taken from lastInsertId. A failed prepare throws DbError.
    Insert(const QSqlDatabase& db, const QString& table, const QString& statement)
        : m_query(db), m_onServer(SqlDialect::isServer(db)) {
        if (!m_query.prepare(statement + SqlDialect::returningKey(db, table)))
            fail();
    }
    qint64 run(const QVariantList& values) {
        // Values bind by position, so their order must match the ? placeholders of the statement.
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, SqlDialect::bindable(values[i]));
        if (!m_query.exec())
            fail();
        if (m_onServer)
            return m_query.next() ? m_query.value(0).toLongLong() : 0;
        return m_query.lastInsertId().toLongLong();
    }

private:
    // Throws DbError with the message Sql::errorMessage builds from the query's last error.
    [[noreturn]] void fail() { throw DbError(Sql::errorMessage(m_query.lastError(), Connections::main())); }
    QSqlQuery m_query;
    bool m_onServer;
};

void report(const VacancyTable::Progress& progress, const VacancyBuildProgress& state) {
    if (progress)
        progress(state);
}

// One integer per calendar month: March 2004 gives 2004 * 12 + 3 - 1 = 24050. Because month lies
// in 1 to 12, different months never share a key.
int monthKey(int year, int month) {
    return year * 12 + month - 1;
}

} // namespace

bool VacancyTable::isEmpty() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM VacantUnit")).toInt() == 0;
}

QList<VacancyMonth> VacancyTable::storedMonths() {
    QSqlQuery rows =
        Sql::exec(Connections::main(), QStringLiteral("SELECT DISTINCT Year, Month FROM VacantUnit "
                                                      "ORDER BY Year, Month"));
    QList<VacancyMonth> months;
    while (rows.next())
        months.append({rows.value(0).toInt(), rows.value(1).toInt(), QDate()});
    return months;
}

void VacancyTable::SetupVacancyTable(TfrmData& data, const QDate& today, int rentBeginDay,
                                     const Progress& progress) {
    const QList<VacancyMonth> months = VacancyMonths::report(today, rentBeginDay);
    // The flag calls come before commit, so they are the last steps done before the rows are
    // committed.
    Transaction transaction(Connections::main());
    clear(progress);
    report(progress, {QStringLiteral("Gathering Vacancy Data . . ."), {}, {}, 0});
    // For the report months this is the rent begin day of today's month a year ago.
    const VacancyCalculator vacancies(months, VacancyMonths::historyStart(months, rentBeginDay));
    insertRows(vacancies, progress);
    data.SetVacancyUpdateNeeded(false);
    data.SetVacancyUpdateInProgress(false);
    transaction.commit();
}

void VacancyTable::store(const VacancyCalculator& vacancies, const Progress& progress) {
    Transaction transaction(Connections::main());
    clear(progress);
    insertRows(vacancies, progress);
    transaction.commit();
}

void VacancyTable::clear(const Progress& progress) {
    // Skipping an empty table also skips both "Clearing" progress reports.
    if (isEmpty())
        return;
    const QSqlDatabase db = Connections::main();
    report(progress, {QStringLiteral("Clearing Old Vacancy Data . . ."), {}, {}, 0});
    // VacantSpace rows refer to VacantUnit keys, so they are deleted first.
    Sql::exec(db, QStringLiteral("DELETE FROM VacantSpace"));
    Sql::exec(db, QStringLiteral("DELETE FROM VacantUnit"));
    report(progress, {QStringLiteral("Clearing Old Vacancy Data . . ."), {}, {}, 100});
}

void VacancyTable::insertRows(const VacancyCalculator& vacancies, const Progress& progress) {
    const QSqlDatabase db = Connections::main();
    // Both statements are prepared once and then reused for every row.
    Insert unitRow(db, QStringLiteral("VacantUnit"),
                   QStringLiteral("INSERT INTO VacantUnit (UnitID, Month, Year, AvailableSpaces, Address, "
                                  "PhoneNumber, BedroomCount, BathroomCount, MaximumOccupancy, "
                                  "AmenitiesList, UtilitiesList) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Insert spaceRow(db, QStringLiteral("VacantSpace"),
                    QStringLiteral("INSERT INTO VacantSpace (VacantUnitID, BedroomTypeID, SSRent, FWRent, "
                                   "VacancyDate, VacancyUntilDate) VALUES (?, ?, ?, ?, ?, ?)"));
    // With no rows the loop does not run, so there is no division by zero, and the final 100 is
    // still reported.
    const qsizetype total = vacancies.rows().size();
    for (qsizetype done = 0; done < total; ++done) {
        const UnitVacancy& row = vacancies.rows()[done];
        const VacancyUnit& unit = vacancies.units()[row.unitIndex];
        const VacancyMonth& month = vacancies.months()[row.monthIndex];
        // The percentage is reported before the row is written, using integer division: row 5 of
        // 48 gives 500 / 48 = 10. Inside the loop it never reaches 100.
        if (progress)
            progress({QStringLiteral("Gathering Vacancy Data . . ."),
                      unit.propertyName + QStringLiteral(": ") + unit.unitName,
                      Regional::monthName(month.month) + QStringLiteral(", ") + QString::number(month.year),
                      int(done * 100 / total)});
        // Values follow the column list. MaximumOccupancy takes the unit's numberOfSpaces, and
        // AvailableSpaces takes the calculator row's count.
        const qint64 vacantUnitId = unitRow.run(
            {unit.unitId, month.month, month.year, row.availableSpaces, unit.address, unit.phoneNumber,
             unit.bedroomCount(), unit.bathroomCount, unit.numberOfSpaces, unit.amenities, unit.utilities});
        // Every bed row uses the key just returned for its unit. Dates are stored as text, with an
        // invalid date written as "Undetermined" or "Indefinite".
        for (const VacantBed& bed : row.beds)
            spaceRow.run({vacantUnitId, bed.bedroomType, bed.ssRent.toDb(), bed.fwRent.toDb(),
                          vacancyDateText(bed.vacancyDate), vacantUntilText(bed.vacantUntil)});
    }
    report(progress, {QStringLiteral("Gathering Vacancy Data . . ."), {}, {}, 100});
}

QList<int> VacancyTable::monthTotals(const QList<VacancyMonth>& months) {
    QSqlQuery rows = Sql::exec(Connections::main(),
                               QStringLiteral("SELECT Year, Month, SUM(AvailableSpaces) FROM VacantUnit "
                                              "GROUP BY Year, Month"));
    QHash<int, int> sums;
    while (rows.next())
        sums.insert(monthKey(rows.value(0).toInt(), rows.value(1).toInt()), rows.value(2).toInt());
    QList<int> totals;
    for (const VacancyMonth& month : months)
        totals << sums.value(monthKey(month.year, month.month));
    return totals;
}

// The statement takes the parameters :Month and :Year and orders by building name, then unit name.
// UnitID is aliased so the window's key field finds it. VacantUnitID is selected so that it can
// feed the space statement's parameter of that name.
QString VacancyTable::monthStatement() {
    // Joined without parentheses, so that every column keeps its plain name.
    return Sql::lines(
        {QStringLiteral(
             "SELECT Building.Name AS PropertyName, Unit.Name AS UnitName, VacantUnit.VacantUnitID, "
             "VacantUnit.AvailableSpaces, VacantUnit.Address, VacantUnit.PhoneNumber AS PhoneNumber, "
             "VacantUnit.BedroomCount, "),
         QStringLiteral("VacantUnit.BathroomCount AS BathroomCount, VacantUnit.MaximumOccupancy, "
                        "VacantUnit.AmenitiesList, VacantUnit.UtilitiesList, VacantUnit.UnitID AS UnitID"),
         QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID = Unit.BuildingID INNER JOIN "
                        "VacantUnit ON Unit.UnitID = VacantUnit.UnitID"),
         QStringLiteral("WHERE (((VacantUnit.Month)=:Month) AND ((VacantUnit.Year)=:Year))"),
         QStringLiteral("ORDER BY Building.Name, Unit.Name;")});
}

QString VacancyTable::spacesStatement() {
    // VacancyDate and VacancyUntilDate hold the text written by insertRows, so they sort as
    // strings.
    return Sql::lines(
        {QStringLiteral("SELECT BedroomType.Name, SSRent, FWRent, VacancyDate, VacancyUntilDate"),
         QStringLiteral("FROM BedroomType INNER JOIN VacantSpace ON BedroomType.BedroomTypeID = "
                        "VacantSpace.BedroomTypeID"),
         QStringLiteral("WHERE VacantSpace.VacantUnitID=:VacantUnitID"),
         QStringLiteral("ORDER BY BedroomType.Name, VacancyDate, VacancyUntilDate;")});
}

QString VacancyTable::vacancyDateText(const QDate& date) {
    // An invalid date means no date is known from which the bed is empty.
    return date.isValid() ? Regional::formatShortDate(date) : QStringLiteral("Undetermined");
}

QString VacancyTable::vacantUntilText(const QDate& date) {
    // An invalid date means the bed stays empty with no end.
    return date.isValid() ? Regional::formatShortDate(date) : QStringLiteral("Indefinite");
}
