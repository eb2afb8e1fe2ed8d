/*
 * Finds the months in which the spring/summer and fall/winter rent seasons begin. A building, unit
 * or contract key is joined up to its owning Landlord row, and that row's SSBeginMonth or
 * FWBeginMonth is used. The settings' default begin month fills in when the query gives 0, no row
 * or an error. The same defaults build the term-rent tool tip, and isFallWinter sorts a month
 * against a given pair of begin months.
 */
#include "data/season.h"

#include "common/regional.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

namespace Season {

int defaultBeginMonth(const QString& season) {
    // Only the exact text "SS" picks the spring/summer default; any other text, empty included,
    // gets the fall/winter one.
    return season == QLatin1String("SS") ? programSettings().DefaultSSBeginMonth
                                         : programSettings().DefaultFWBeginMonth;
}

// Each kind adds a chain of inner joins from its own table up to Landlord, and the key is bound to
// the single placeholder at the end.
int SeasonBeginMonth(qint64 id, IdKind kind, const QString& season) {
    QString statement = QStringLiteral("SELECT Landlord.SSBeginMonth, Landlord.FWBeginMonth \n");
    switch (kind) {
    case IdKind::Building:
        statement +=
            QStringLiteral("FROM Landlord INNER JOIN Building ON Landlord.LandlordID = Building.LandlordID \n"
                           "WHERE Building.BuildingID=?;");
        break;
    case IdKind::Unit:
        statement +=
            QStringLiteral("FROM Landlord INNER JOIN (Building INNER JOIN Unit ON Building.BuildingID = "
                           "Unit.BuildingID) ON Landlord.LandlordID = Building.LandlordID \n"
                           "WHERE Unit.UnitID=?;");
        break;
    case IdKind::Contract:
        statement +=
            QStringLiteral("FROM Landlord INNER JOIN (Building INNER JOIN (Unit INNER JOIN Contract ON "
                           "Unit.UnitID = Contract.UnitID) \n"
                           "ON Building.BuildingID = Unit.BuildingID) ON Landlord.LandlordID = "
                           "Building.LandlordID \n"
                           "WHERE Contract.ContractID=?;");
        break;
    }
    // Stays 0 when no row matches, for example a unit whose building has no landlord row, so the
    // default month is returned.
    int month = 0;
    try {
        QSqlQuery query = Sql::exec(Connections::main(), statement, {id});
        if (query.next())
            month = query.value(season == QLatin1String("SS") ? 0 : 1).toInt();
    } catch (const DbError&) {
        month = 0; // a failure to read counts as no month
    }
    return month == 0 ? defaultBeginMonth(season) : month;
}

QString termRentTip(const QString& season) {
    const bool springSummer = season == QLatin1String("SS");
    const int first = defaultBeginMonth(springSummer ? QStringLiteral("SS") : QStringLiteral("FW"));
    const int next = defaultBeginMonth(springSummer ? QStringLiteral("FW") : QStringLiteral("SS"));
    // Gives the month before the other term begins, wrapping past December: with FW beginning in
    // 9, (9+10)%12+1 = 8; with SS beginning in 1, (1+10)%12+1 = 12.
    const int last = (next + 10) % 12 + 1; // the month before the other term begins
    return (springSummer ? QStringLiteral("Spring/summer term rent")
                         : QStringLiteral("Fall/winter term rent")) +
           QStringLiteral(": the monthly rent for ") + Regional::monthName(first) +
           QStringLiteral(" through ") + Regional::monthName(last) +
           QStringLiteral(" (unless the owner's terms set other months).");
}

bool isFallWinter(int month, int ssBeginMonth, int fwBeginMonth) {
    // Compares plainly, with no wrap around the year. With SS 5 and FW 9, months 1–4 and 9–12 give
    // true and months 5–8 give false. With SS 9 and FW 3, every month gives true.
    return month < ssBeginMonth || month >= fwBeginMonth;
}

} // namespace Season
