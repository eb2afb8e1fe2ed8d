#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A list of suggestions behind the type-ahead completion of a payee or a
// description field: a plain text file, one entry per line, kept sorted
// (without regard to letter case). A missing file is an empty list. The list
// only grows: an entry is added when it differs, ignoring case, from every
// entry, and the whole list is then written back, each line ending in CR LF.
class SuggestionList {
public:
    // Reads the file; a missing or unreadable file gives an empty list.
    explicit SuggestionList(const QString& path);

    // lib/<fileName> in the data root.
    static SuggestionList inLibrary(const QString& fileName);

    const QString& path() const { return m_path; }
    const QStringList& entries() const { return m_entries; }

    // Equal to an entry when letter case is ignored.
    bool contains(const QString& text) const;
    // The first entry, in list order, that begins with the text (ignoring
    // case); none for an empty text or when no entry fits.
    std::optional<QString> completionOf(const QString& text) const;

    // Adds the text when it is new (an empty text is never added) and writes
    // the whole list. False with the system's error text when the file cannot
    // be written; the entry stays in the list either way.
    bool add(const QString& text, QString* error = nullptr);

private:
    void sort();
    bool write(QString* error) const;

    QString m_path;
    QStringList m_entries;
};
