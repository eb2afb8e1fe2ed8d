#pragma once

#include "property/vacancy_calculator.h"
#include "property/vacancy_months.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class TfrmData;

// Where a vacancy build stands, for the progress window.
struct VacancyBuildProgress {
    QString stage;    // "Clearing Old Vacancy Data . . ." or "Gathering Vacancy Data . . ."
    QString property; // property name + ": " + unit name
    QString period;   // "March, 2004"
    int percent = 0;
};

// The stored vacancy report: the tables VacantUnit (one row per unit of an
// active property per month of the 24) and VacantSpace (one row per empty bed
// of such a row), rebuilt as a whole on request and read by the vacancy
// window. Database failures raise DbError.
class VacancyTable {
public:
    using Progress = std::function<void(const VacancyBuildProgress&)>;

    static bool isEmpty();
    // The months the stored rows are for, in calendar order.
    static QList<VacancyMonth> storedMonths();

    // Replaces every stored row with the 24 months as of today, then clears
    // the update-needed and in-progress flags; all of it or nothing.
    static void SetupVacancyTable(TfrmData& data, const QDate& today, int rentBeginDay,
                                  const Progress& progress = {});
    // Replaces every stored row with the calculator's (part of a build).
    static void store(const VacancyCalculator& vacancies, const Progress& progress = {});

    // The sum of AvailableSpaces of each month, in the months' order (0 for a
    // month without rows).
    static QList<int> monthTotals(const QList<VacancyMonth>& months);

    // The month grid: every unit of the month (parameters :Month and :Year).
    static QString monthStatement();
    // The empty beds of a stored unit (parameter :VacantUnitID).
    static QString spacesStatement();

    // A bed's dates as stored: the short date, "Undetermined" or "Indefinite".
    static QString vacancyDateText(const QDate& date);
    static QString vacantUntilText(const QDate& date);

private:
    static void clear(const Progress& progress);
    static void insertRows(const VacancyCalculator& vacancies, const Progress& progress);
};
