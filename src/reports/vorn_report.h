#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The snippet engine of the program's RTF documents. One instance builds one
// document: the document adds its keys (whole placeholders such as
// "[$TenantName$]") with their values after a Clear, then emits a snippet
// (a file "<name>.stf" in the template directory) or the rows of a table.
// Every snippet line is filled on its own and written followed by CR LF.
//
// Add takes plain text and escapes it for RTF, so a tenant named
// "José {Jr}" prints as written; AddRtf takes a ready RTF fragment. A
// placeholder whose key was not added stays in the document as written.
class TVornReport {
public:
    enum class Spacer { None, AfterLastRow };

    // Writes to `output`, which is open for writing (it may be null when only
    // Replace is used). Snippets come from `templateDirectory`, by default
    // the "Template Directory" setting (data root + "lib/templates/" when it
    // was never set).
    explicit TVornReport(QIODevice* output = nullptr, const QString& templateDirectory = QString());

    // Empties the key list and the value list.
    void Clear();
    // Appends a key with a plain-text value (escaped for RTF).
    void Add(const QString& key, const QString& value);
    // Appends a key with an RTF fragment, inserted as it is (ASCII only).
    void AddRtf(const QString& key, const QString& rtf);

    const QString& Template() const { return m_template; }
    void setTemplate(const QString& line) { m_template = line; }
    // Fills Template into Text: each key in the order added replaces every
    // occurrence left to right; an inserted value is not searched again for
    // that key, but later keys do fill it. The first of two equal keys wins.
    void Replace();
    const QString& Text() const { return m_text; }

    const QStringList& keys() const { return m_keys; }
    const QStringList& values() const { return m_values; }

    // Fills every line of the snippet and writes it. A snippet that cannot be
    // opened, or an output that cannot be written, raises ReportError.
    // `name` is the snippet's file name with or without ".stf".
    void EmitSnippet(const QString& name);
    // Emits the row snippet once per data row: for each row the keys are
    // cleared and `addRowKeys(row)` adds that row's keys. With a spacer the
    // snippet is emitted once more with every placeholder it holds emptied.
    void EmitTable(const QString& name, int rowCount, const std::function<void(int row)>& addRowKeys,
                   Spacer spacer = Spacer::None);

    QString templateDirectory() const { return m_templateDirectory; }
    QString snippetPath(const QString& name) const;

    // The lines of a snippet file without their line ends (CR LF, LF or CR).
    // The bytes are taken one to one, so the output keeps them unchanged.
    static QStringList readSnippet(const QString& path);
    // Every placeholder ("[$...$]") that occurs in the lines, once each.
    static QStringList placeholdersIn(const QStringList& lines);
    // The placeholder of a key name: "Total" gives "[$Total$]".
    static QString placeholder(const QString& name);

private:
    void emitLines(const QStringList& lines);
    void writeLine(const QString& text);

    QIODevice* m_output;
    QString m_templateDirectory;
    QString m_template;
    QString m_text;
    QStringList m_keys;
    QStringList m_values;
};
