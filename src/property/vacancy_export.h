#pragma once

#include "common/money.h"
#include "property/vacancy_months.h"
#include "reports/report_document.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The stored vacancies of one month as a delimited report named after the
// month's group ("Vacancies for March 2004"): the title phrase, the caption
// with today's date, then a block for each unit with empty beds (its
// description and a numbered line per empty bed), the blocks set apart by
// lines of hyphens.
class VacancyExport {
public:
    struct Space {
        QString bedroom;
        Money ssRent;
        Money fwRent;
        QString vacancyDate;
        QString vacantUntil;
    };
    struct Unit {
        QString propertyName;
        QString unitName;
        QString address;
        QString amenities;
        QString utilities;
        int bedroomCount = 0;
        int bathroomCount = 0;
        int maximumOccupancy = 0;
        int availableSpaces = 0;
        QList<Space> spaces;
    };

    // "Vacancies for March 2004".
    static QString groupCaption(const VacancyMonth& month);
    // The stored units of the month with at least one available space, in
    // property and unit name order, with their beds. Raises DbError.
    static QList<Unit> read(const VacancyMonth& month);

    VacancyExport(const VacancyMonth& month, const QList<Unit>& units, const QString& titlePhrase,
                  const QString& delimiter, const QDate& today);

    QStringList lines() const;
    void write(QIODevice& output) const;

    // The report for the output procedure: the month's stored rows, read
    // with the settings and the date of the moment it is built.
    static ReportDocument document(const VacancyMonth& month);

private:
    void addUnit(QStringList& lines, const Unit& unit) const;

    VacancyMonth m_month;
    QList<Unit> m_units;
    QString m_titlePhrase;
    QString m_delimiter;
    QDate m_today;
};
