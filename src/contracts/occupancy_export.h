#pragma once

#include "contracts/unit_occupants.h"
#include "reports/report_document.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The occupancy window's tenant list as a delimited report "Occupancy": the
// title phrase; the list's caption with the period, the month and the year
// and today's date; an empty line; the column titles, each followed by the
// delimiter; then one line per tenant with the values separated by the
// delimiter (none after the last). Dates in the short date format.
class OccupancyExport {
public:
    static const QStringList Header;

    struct Selection {
        QString groupCaption; // "Tenants living in Elm Court: 2B at the"
        UnitOccupants::Period period = UnitOccupants::Period::Beginning;
        int month = 1;
        int year = 2000;
    };

    OccupancyExport(const Selection& selection, const QList<UnitOccupant>& occupants,
                    const QString& titlePhrase, const QString& delimiter, const QDate& today);

    // "Tenants living in Elm Court: 2B at the Beginning of March 2004 (as of 3/15/2004)".
    QString captionLine() const;
    // The lines of the file without their line ends.
    QStringList lines() const;
    void write(QIODevice& output) const;

    // The report for the output procedure, with the settings and the date of
    // the moment it is built.
    static ReportDocument document(const Selection& selection, const QList<UnitOccupant>& occupants);

private:
    Selection m_selection;
    QList<UnitOccupant> m_occupants;
    QString m_titlePhrase;
    QString m_delimiter;
    QDate m_today;
};
