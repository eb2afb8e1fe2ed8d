/*
 * Turns the records held by a QifFile into QIF text. lines() writes the "!Type:Bank" header and
 * then, for each record in the order appended, its D, U, T, N, P, M and L lines, then an S, E and
 * $ line for each split, and a closing "^". content() joins those lines as UTF-8, each followed by
 * CR LF. date() and amount() format the date and money fields.
 */
#include "qif/qif_file.h"

#include "common/regional.h"

QString QifFile::date(const QDate& day) {
    QString text = Regional::formatShortDate(day);
    // Only the slashes after the first one change, so "3/31/2004" becomes "3/31'2004". A short
    // date with no slash at all is returned as formatted.
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0)
        return text;
    for (qsizetype at = first + 1; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('/'))
            text[at] = QLatin1Char('\'');
    }
    return text;
}

QString QifFile::amount(Money value) {
    return value.roundedToCents().toPlainString();
}

QStringList QifFile::lines() const {
    QStringList lines{QStringLiteral("!Type:Bank")};
    for (const Record& record : m_records) {
        lines << QLatin1Char('D') + date(record.date);
        // The same rounded amount goes out twice, once as a "U" line and once as a "T" line.
        lines << QLatin1Char('U') + amount(record.amount);
        lines << QLatin1Char('T') + amount(record.amount);
        // The flag alone decides, so a record with hasNumber set and an empty number still gets a
        // bare "N" line.
        if (record.hasNumber)
            lines << QLatin1Char('N') + record.number;
        lines << QLatin1Char('P') + record.payee;
        lines << QLatin1Char('M') + record.memo;
        if (!record.category.isEmpty())
            lines << QLatin1Char('L') + record.category;
        for (const Split& split : record.splits) {
            // Readers start a split at its "S" line: it is written also
            // when the split has no category, or the split would be lost.
            lines << QLatin1Char('S') + split.category;
            lines << QLatin1Char('E') + split.memo;
            lines << QLatin1Char('$') + amount(split.amount);
        }
        lines << QStringLiteral("^");
    }
    return lines;
}

QByteArray QifFile::content() const {
    QByteArray bytes;
    for (const QString& line : lines()) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
