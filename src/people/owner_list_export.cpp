/*
 * Builds the landlord list as a delimited report. lines() puts four heading lines first (the title
 * phrase, an "as of" line with the given date, an empty line and the joined column titles), then
 * one joined line per dataset row. write() sends each line with CR LF as UTF-8 to a device and
 * stops at the first short write. document() wraps this in a ReportDocument whose build callback
 * reads the settings and the current date only when it runs.
 */
#include "people/owner_list_export.h"

#include "common/regional.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "people/landlord_role.h"
#include "platform/platform.h"
#include "reports/report_error.h"

#include <QIODevice>

const QStringList OwnerListExport::Header = {QStringLiteral("Last Name"),   QStringLiteral("First Name"),
                                             QStringLiteral("Middle Name"), QStringLiteral("Phone Number"),
                                             QStringLiteral("Address"),     QStringLiteral("Line 2"),
                                             QStringLiteral("City"),        QStringLiteral("State"),
                                             QStringLiteral("Zip"),         QStringLiteral("Role")};

namespace {
// Nine field names in the order of the first nine Header titles; ownerValues appends the tenth,
// Role, from TypeCode.
const char* const OwnerFields[] = {"LastName", "FirstName", "MiddleName", "PhoneNumber", "Address1",
                                   "Address2", "City",      "State",      "Zip"};
} // namespace

OwnerListExport::OwnerListExport(const Dataset& owners, const QString& titlePhrase, const QString& delimiter,
                                 const QDate& today)
    : m_owners(owners), m_titlePhrase(titlePhrase), m_delimiter(delimiter), m_today(today) {}

// Returns the nine text fields as strings, then the role text for TypeCode, so each row has as
// many values as Header has titles; with a comma delimiter the ten values join with nine commas.
QStringList OwnerListExport::ownerValues(int row) const {
    QStringList values;
    for (const char* field : OwnerFields)
        values << m_owners.value(row, QLatin1String(field)).toString();
    values << LandlordRole::text(m_owners.value(row, QStringLiteral("TypeCode")).toInt());
    return values;
}

QStringList OwnerListExport::lines() const {
    // The four heading lines come before the rows, so three owners give seven lines.
    QStringList lines = {m_titlePhrase,
                         QStringLiteral("Marvane Landlords (as of ") + Regional::formatShortDate(m_today) +
                             QLatin1Char(')'),
                         QString(), Header.join(m_delimiter)};
    for (int row = 0; row < m_owners.rowCount(); ++row)
        lines << ownerValues(row).join(m_delimiter);
    return lines;
}

void OwnerListExport::write(QIODevice& output) const {
    const QStringList all = lines();
    for (const QString& line : all) {
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        // A short count raises ReportError with the device's error text; lines already written
        // stay on the device.
        if (output.write(bytes) != bytes.size())
            throw ReportError(output.errorString());
    }
}

ReportDocument OwnerListExport::document(const Dataset& owners) {
    ReportDocument document;
    document.name = QStringLiteral("Landlord");
    document.kind = ReportDocument::Kind::DelimitedReport;
    // The lambda holds owners by reference, so the Dataset must outlive the build call; the
    // settings and the date are taken when build runs, not when document() is called.
    document.build = [&owners](QIODevice& output) {
        OwnerListExport(owners, programSettings().TitlePhrase, programSettings().Delimiter, CurrentDate())
            .write(output);
    };
    return document;
}
