#include "data/season.h"

#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

namespace Season {

int defaultBeginMonth(const QString& season) {
    return season == QLatin1String("SS") ? programSettings().DefaultSSBeginMonth
                                         : programSettings().DefaultFWBeginMonth;
}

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

bool isFallWinter(int month, int ssBeginMonth, int fwBeginMonth) {
    return month < ssBeginMonth || month >= fwBeginMonth;
}

} // namespace Season
