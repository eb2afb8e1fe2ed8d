/*
 * Turns the occupancy window's selection and tenant list into the lines of a delimited report.
 * document packs the selection and occupants into a ReportDocument whose build callback creates
 * the export only when the report is produced. That callback reads the title phrase, the delimiter
 * and today's date at that moment.
 */
#include "contracts/occupancy_export.h"

#include "common/regional.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "reports/report_lines.h"

// The window's tenant grid also uses this list for its column titles, so the grid and the file
// keep the same columns in the same order.
const QStringList OccupancyExport::Header = {QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                             QStringLiteral("Begin Date"), QStringLiteral("End Date"),
                                             QStringLiteral("Bedroom")};

OccupancyExport::OccupancyExport(const Selection& selection, const QList<UnitOccupant>& occupants,
                                 const QString& titlePhrase, const QString& delimiter, const QDate& today)
    : m_selection(selection), m_occupants(occupants), m_titlePhrase(titlePhrase), m_delimiter(delimiter),
      m_today(today) {}

// The parts are joined with single spaces. For example, the caption "… 2B at the", the Beginning
// period, month 3 and year 2004 give "… 2B at the Beginning of March 2004 (as of …)". The date in
// brackets is the export's today, not the day the occupants were chosen for.
QString OccupancyExport::captionLine() const {
    return m_selection.groupCaption + QLatin1Char(' ') + UnitOccupants::periodName(m_selection.period) +
           QStringLiteral(" of ") + Regional::monthName(m_selection.month) + QLatin1Char(' ') +
           QString::number(m_selection.year) + QStringLiteral(" (as of ") +
           Regional::formatShortDate(m_today) + QLatin1Char(')');
}

QStringList OccupancyExport::lines() const {
    QString headings;
    // Unlike the data rows, every heading is followed by the delimiter, including the last. With
    // "," the line ends "Bedroom,".
    for (const QString& title : Header)
        headings += title + m_delimiter;
    QStringList lines = {m_titlePhrase, captionLine(), QString(), headings};
    for (const UnitOccupant& occupant : m_occupants)
        lines << QStringList{occupant.firstName, occupant.lastName,
                             Regional::formatShortDate(occupant.beginDate),
                             Regional::formatShortDate(occupant.endDate), occupant.bedroom}
                     .join(m_delimiter);
    return lines;
}

void OccupancyExport::write(QIODevice& output) const {
    ReportLines::write(output, lines());
}

ReportDocument OccupancyExport::document(const Selection& selection, const QList<UnitOccupant>& occupants) {
    ReportDocument document;
    document.name = QStringLiteral("Occupancy");
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The selection and occupants are captured by value, so the document does not change when the
    // window later reloads its list.
    document.build = [selection, occupants](QIODevice& output) {
        OccupancyExport(selection, occupants, programSettings().TitlePhrase, programSettings().Delimiter,
                        CurrentDate())
            .write(output);
    };
    return document;
}
