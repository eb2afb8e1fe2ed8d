/*
 * Implements the snippet engine. Keys and values are kept as two parallel lists. Each snippet line
 * is copied into the template, Replace fills it into the text, and writeLine sends it to the
 * output as Latin-1 followed by CR LF. Snippet files are read as Latin-1, so every byte passes
 * through unchanged. Failures to open a snippet or to write the output surface as ReportError.
 */
#include "reports/vorn_report.h"

#include "data/data_root.h"
#include "data/program_settings.h"
#include "reports/report_error.h"
#include "reports/rtf_text.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

namespace {

QString withTrailingSlash(const QString& directory) {
    // An empty directory stays empty, so snippet paths become bare file names; otherwise
    // "templates" becomes "templates/" and names are appended directly.
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('/')))
        return directory;
    return directory + QLatin1Char('/');
}

// The "Template Directory" setting; the shipped place when it was never set.
QString defaultTemplateDirectory() {
    const QString setting = programSettings().TemplateDirectory;
    // The setting is used exactly as stored; the constructor adds the trailing slash.
    return setting.isEmpty() ? DataRoot::libDir() + QStringLiteral("templates/") : setting;
}

} // namespace

TVornReport::TVornReport(QIODevice* output, const QString& templateDirectory)
    : m_output(output), m_templateDirectory(withTrailingSlash(
                            templateDirectory.isEmpty() ? defaultTemplateDirectory() : templateDirectory)) {}

void TVornReport::Clear() {
    m_keys.clear();
    m_values.clear();
}

void TVornReport::Add(const QString& key, const QString& value) {
    AddRtf(key, RtfText::escaped(value));
}

void TVornReport::AddRtf(const QString& key, const QString& rtf) {
    m_keys.append(key);
    m_values.append(rtf);
}

void TVornReport::Replace() {
    m_text = m_template;
    for (qsizetype index = 0; index < m_keys.size(); ++index) {
        const QString& key = m_keys.at(index);
        // An empty key would match at every position, so it is skipped to keep the search loop
        // from running without end.
        if (key.isEmpty())
            continue;
        const QString& value = m_values.at(index);
        qsizetype from = 0;
        while ((from = m_text.indexOf(key, from, Qt::CaseSensitive)) >= 0) {
            m_text.replace(from, key.size(), value);
            // The search resumes after the inserted value: key "[$A$]" with value "x[$A$]" is
            // replaced once, not again and again.
            from += value.size();
        }
    }
}

QString TVornReport::snippetPath(const QString& name) const {
    const QString extension = QStringLiteral(".stf");
    // "Header" and "Header.stf" both give Header.stf, while "Header.STF" keeps its own case.
    return m_templateDirectory + name +
           (name.endsWith(extension, Qt::CaseInsensitive) ? QString() : extension);
}

QStringList TVornReport::readSnippet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QString content = QString::fromLatin1(file.readAll());
    // CR LF is tried first, so a Windows line end counts as one break, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = content.split(lineEnd);
    // A line end closes its line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString TVornReport::placeholder(const QString& name) {
    return QStringLiteral("[$") + name + QStringLiteral("$]");
}

QStringList TVornReport::placeholdersIn(const QStringList& lines) {
    // The lazy .*? makes "[$A$] [$B$]" yield two keys rather than one key spanning both.
    static const QRegularExpression placeholder(QStringLiteral("\\[\\$.*?\\$\\]"));
    QStringList found;
    for (const QString& line : lines) {
        auto matches = placeholder.globalMatch(line);
        while (matches.hasNext()) {
            const QString key = matches.next().captured();
            if (!found.contains(key))
                found.append(key);
        }
    }
    return found;
}

void TVornReport::EmitSnippet(const QString& name) {
    emitLines(readSnippet(snippetPath(name)));
}

void TVornReport::EmitTable(const QString& name, int rowCount, const std::function<void(int row)>& addRowKeys,
                            Spacer spacer) {
    // The row file is read once, before the loop, so a missing snippet raises before any row is
    // written, even when there are no rows.
    const QStringList rowLines = readSnippet(snippetPath(name));
    for (int row = 0; row < rowCount; ++row) {
        Clear();
        addRowKeys(row);
        emitLines(rowLines);
    }
    if (spacer == Spacer::AfterLastRow) {
        // The spacer drops the last row's keys and maps each placeholder to empty, so the extra
        // row prints no data and no leftover "[$...$]".
        Clear();
        for (const QString& key : placeholdersIn(rowLines))
            AddRtf(key, QString());
        emitLines(rowLines);
    }
}

void TVornReport::emitLines(const QStringList& lines) {
    for (const QString& line : lines) {
        setTemplate(line);
        Replace();
        writeLine(m_text);
    }
}

void TVornReport::writeLine(const QString& text) {
    if (!m_output)
        throw ReportError(QStringLiteral("The report has no output file."));
    // Values from Add are ASCII after escaping, and template lines came from Latin-1, so toLatin1
    // gives back the snippet's bytes unchanged.
    const QByteArray bytes = text.toLatin1() + QByteArrayLiteral("\r\n");
    // A short write counts as a failure, just as -1 does.
    if (m_output->write(bytes) != bytes.size())
        throw ReportError(m_output->errorString());
}
