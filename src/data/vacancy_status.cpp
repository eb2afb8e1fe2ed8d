/*
 * Sets NeedUpdate to 1 or 0 on the Vacancy row with the lowest rowid.
 */
#include "data/vacancy_status.h"

#include "data/sql.h"

namespace VacancyStatus {

void setUpdateNeeded(const QSqlDatabase& db, bool flag) {
    Sql::exec(
        db,
        QStringLiteral("UPDATE Vacancy SET NeedUpdate = ? WHERE rowid = (SELECT MIN(rowid) FROM Vacancy)"),
        {flag ? 1 : 0});
}

} // namespace VacancyStatus
