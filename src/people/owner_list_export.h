#pragma once

#include "reports/report_document.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Dataset;
class QIODevice;

// The owner list as a delimited report for the spreadsheet program: the
// title phrase, the "as of" line, an empty line, the column titles and one
// line per owner in the list's order. Values are written as they are,
// separated by the delimiter (none after the last), each line ending CR LF.
class OwnerListExport {
public:
    static const QStringList Header;

    OwnerListExport(const Dataset& owners, const QString& titlePhrase, const QString& delimiter,
                    const QDate& today);

    // The lines of the file without their line ends.
    QStringList lines() const;
    // Writes the file as UTF-8; raises ReportError when the device refuses.
    void write(QIODevice& output) const;

    // The report "Landlord" for the report output procedure, with the
    // settings and the date of the moment it is built.
    static ReportDocument document(const Dataset& owners);

private:
    QStringList ownerValues(int row) const;

    const Dataset& m_owners;
    QString m_titlePhrase;
    QString m_delimiter;
    QDate m_today;
};
