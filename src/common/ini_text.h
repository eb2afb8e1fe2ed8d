#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An INI file edited line by line, for files that people keep by hand: a
// value is changed in its own line, and every other line (comments, blank
// lines, the order of sections and keys, the spelling of names, the line
// ends) stays exactly as it was. Section and key names are matched without
// regard to case.
class IniText {
public:
    explicit IniText(const QByteArray& text = QByteArray());

    // The value after the first "=" of the key's line, trimmed; empty when
    // the key is not there.
    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;
    // Replaces the value of the key's line, or adds "key=value" after the
    // last line of the section (a new section at the end of the text).
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray text() const;

private:
    // The index of the key's line, or -1; the section's last non-blank line
    // (or -1 when the section is missing) goes to sectionEnd.
    int find(const QString& section, const QString& key, int* sectionEnd = nullptr) const;

    QList<QString> m_lines;
    QString m_lineEnd;
    bool m_endsWithLineEnd = true;
};
