/*
 * Keeps INI text as a list of lines, split on the line end found at load. It edits only a key's
 * own line, or inserts a new one, so text() rejoins every other line unchanged. Every lookup goes
 * through find, which tracks whether it is inside a matching section header and where that
 * section's last non-blank line is. A section written more than once acts as one: a key is found
 * in its first part, and new keys go after the last line of its last part.
 */
#include "common/ini_text.h"

namespace {

// "[Name]" gives "Name"; any other line an empty text.
QString sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return QString();
}

bool isComment(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

} // namespace

IniText::IniText(const QByteArray& text) {
    const QString all = QString::fromUtf8(text);
    // A single CRLF anywhere makes CRLF the separator for the whole text; a lone LF is then not a
    // split point and stays inside a line.
    m_lineEnd = all.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    m_endsWithLineEnd = all.isEmpty() || all.endsWith(QLatin1Char('\n'));
    if (all.isEmpty())
        return;
    // A text ending in a line end splits into a last empty piece. Dropping it keeps m_lines to
    // real lines, and text() adds the end back from m_endsWithLineEnd.
    m_lines = all.split(m_lineEnd);
    if (m_endsWithLineEnd)
        m_lines.removeLast();
}

int IniText::find(const QString& section, const QString& key, int* sectionEnd) const {
    bool inSection = false;
    int last = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines[i];
        const QString name = sectionName(line);
        if (!name.isEmpty()) {
            // Every header resets inSection, so a key under a later, different section is never
            // matched. A matching header also counts as the section's last line, so an empty
            // section gets new keys right after its header.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                last = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            last = i;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 leaves out lines that begin with "=". Comment lines are passed over even when
        // they contain "=", and the name is trimmed before the case-insensitive compare.
        if (!isComment(line) && equals > 0 &&
            line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    if (sectionEnd)
        *sectionEnd = last;
    return -1;
}

QString IniText::value(const QString& section, const QString& key) const {
    const int at = find(section, key);
    if (at < 0)
        return QString();
    const QString& line = m_lines[at];
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

bool IniText::contains(const QString& section, const QString& key) const {
    return find(section, key) >= 0;
}

void IniText::setValue(const QString& section, const QString& key, const QString& value) {
    int sectionEnd = -1;
    const int at = find(section, key, &sectionEnd);
    if (at >= 0) {
        // Keep the name and the blanks around "=" as they were written.
        QString& line = m_lines[at];
        // The new value starts after "=" and any spaces right after it: "Rate = 5" set to 7
        // becomes "Rate = 7".
        qsizetype start = line.indexOf(QLatin1Char('=')) + 1;
        while (start < line.size() && line[start] == QLatin1Char(' '))
            ++start;
        line = line.left(start) + value;
        return;
    }
    const QString entry = key + QLatin1Char('=') + value;
    if (sectionEnd >= 0) {
        m_lines.insert(sectionEnd + 1, entry);
        return;
    }
    // A blank line separates the new section from earlier text, unless the text already ends in a
    // blank line.
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines << QString();
    m_lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    m_endsWithLineEnd = true;
}

QByteArray IniText::text() const {
    QString all = m_lines.join(m_lineEnd);
    if (m_endsWithLineEnd && !m_lines.isEmpty())
        all += m_lineEnd;
    return all.toUtf8();
}
