/*
 * Loads a UTF-8 file of one entry per line into a list sorted without regard to case. It answers
 * membership and prefix look-ups against that list. On add it appends, re-sorts and rewrites the
 * whole file through QSaveFile, which replaces the old file only when the commit succeeds.
 */
#include "common/suggestion_list.h"

#include "data/data_root.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

SuggestionList::SuggestionList(const QString& path) : m_path(path) {
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // Lines are split on LF and a trailing CR is chopped, so files with CR LF and with LF alone
    // both read. Blank lines are dropped.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            m_entries << line;
    }
    // A stable sort keeps the file order of entries that differ only in letter case.
    sort();
}

SuggestionList SuggestionList::inLibrary(const QString& fileName) {
    return SuggestionList(DataRoot::libDir() + fileName);
}

void SuggestionList::sort() {
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

bool SuggestionList::contains(const QString& text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const QString& entry) { return entry.compare(text, Qt::CaseInsensitive) == 0; });
}

std::optional<QString> SuggestionList::completionOf(const QString& text) const {
    if (text.isEmpty())
        return std::nullopt;
    // The list is sorted, so the first match is the alphabetically first entry with that prefix:
    // "sm" finds "Smith" before "Smythe".
    for (const QString& entry : m_entries)
        if (entry.startsWith(text, Qt::CaseInsensitive))
            return entry;
    return std::nullopt;
}

bool SuggestionList::add(const QString& text, QString* error) {
    // Empty or already present text counts as success and writes nothing.
    if (text.isEmpty() || contains(text))
        return true;
    m_entries << text;
    sort();
    return write(error);
}

bool SuggestionList::write(QString* error) const {
    QSaveFile file(m_path);
    QByteArray bytes;
    for (const QString& entry : m_entries)
        bytes += entry.toUtf8() + "\r\n";
    // Each step must succeed; a short write or a failed commit reports the file's errorString.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
