#pragma once

#include <QSqlDatabase>

// The vacancy report's flags in the main database's Vacancy row: whether the
// vacancy data must be built again (a contract or unit changed) and whether a
// build is running.
namespace VacancyStatus {

void setUpdateNeeded(const QSqlDatabase& db, bool flag);

} // namespace VacancyStatus
