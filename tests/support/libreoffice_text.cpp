/*
 * Runs headless LibreOffice to turn files into text a test can check. convert copies the inputs
 * into a temporary folder under numbered names, starts one soffice process for all of them and
 * reads the outputs back by the same numbers. documentsToText converts documents to UTF-8 text.
 * delimitedToCells reads tab-separated files through the CSV filter with every column as text,
 * then splits the result with cellsOf. All runs share one profile folder, and setError keeps only
 * the first error message.
 */
#include "support/libreoffice_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace LibreOfficeText {

namespace {

// Three minutes for a whole run, covering every file passed to it.
constexpr int RunTimeoutMs = 180000;

QString sofficeProgram() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// One LibreOffice profile for the whole test process, removed at its end.
QString profileUrl() {
    // Static, so it is created on the first call, shared by all later runs and removed when the
    // process exits.
    static QTemporaryDir profile(QDir::tempPath() + QStringLiteral("/marvane-lo-profile-XXXXXX"));
    return QUrl::fromLocalFile(profile.path()).toString();
}

void setError(QString* error, const QString& text) {
    // The first error is kept; a null pointer means the caller wants no message.
    if (error && error->isEmpty())
        *error = text;
}

// Copies the inputs under simple unique names, runs one conversion and
// returns the converted files' contents in input order (a null array for a
// file that was not converted).
QList<QByteArray> convert(const QStringList& paths, const QString& inputSuffix,
                          const QStringList& filterArguments, const QString& outputSuffix, QString* error) {
    QList<QByteArray> results;
    const QString program = sofficeProgram();
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/marvane-lo-XXXXXX"));
    if (program.isEmpty() || !work.isValid()) {
        setError(error, program.isEmpty() ? QStringLiteral("LibreOffice (soffice) is not installed.")
                                          : QStringLiteral("No temporary folder for LibreOffice."));
        // One null array per input keeps the results indexed like the paths.
        for (qsizetype at = 0; at < paths.size(); ++at)
            results.append(QByteArray());
        return results;
    }
    QDir(work.path()).mkdir(QStringLiteral("in"));
    QStringList inputs;
    for (qsizetype at = 0; at < paths.size(); ++at) {
        // documentsToText passes an empty suffix and so keeps each file's own suffix;
        // delimitedToCells forces "txt".
        const QString suffix = inputSuffix.isEmpty() ? QFileInfo(paths.at(at)).suffix() : inputSuffix;
        // Numbered names such as in/0.rtf and in/1.rtf give outputs such as out/0.txt, which are
        // matched back by index even when two inputs share a name.
        const QString input = work.filePath(QStringLiteral("in/%1.%2").arg(at).arg(suffix));
        // A failed copy still adds its path, so the indexes stay in line; that file then produces
        // no output.
        if (!QFile::copy(paths.at(at), input))
            setError(error, QStringLiteral("Cannot read \"%1\".").arg(paths.at(at)));
        inputs << input;
    }

    QProcess soffice;
    // Merged, so that readAll returns stderr too for the log.
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(program, QStringList{QStringLiteral("-env:UserInstallation=") + profileUrl(),
                                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                       QStringLiteral("--nolockcheck")} +
                               filterArguments +
                               QStringList{QStringLiteral("--outdir"), work.filePath(QStringLiteral("out"))} +
                               inputs);
    if (!soffice.waitForFinished(RunTimeoutMs)) {
        // After a timeout the process is killed, and any outputs it already wrote are still
        // collected.
        soffice.kill();
        soffice.waitForFinished();
        setError(error,
                 QStringLiteral("LibreOffice did not finish: ") + QString::fromLocal8Bit(soffice.readAll()));
    }
    const QString log = QString::fromLocal8Bit(soffice.readAll());
    for (qsizetype at = 0; at < inputs.size(); ++at) {
        QFile converted(work.filePath(QStringLiteral("out/%1.%2").arg(at).arg(outputSuffix)));
        if (converted.open(QIODevice::ReadOnly)) {
            results.append(converted.readAll());
        } else {
            setError(error, QStringLiteral("LibreOffice could not open \"%1\": %2").arg(paths.at(at), log));
            results.append(QByteArray());
        }
    }
    return results;
}

QString textOf(const QByteArray& bytes) {
    // A null input stays null, so a failed conversion can be told apart from an empty document.
    if (bytes.isNull())
        return QString();
    QString text = QString::fromUtf8(bytes);
    // Drops a leading byte-order mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The cells of one line of tab-separated text as the spreadsheet wrote it
// (a cell holding a tab or quote is enclosed in double quotes).
QStringList cellsOf(const QString& line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line.at(at);
        if (quoted && character == QLatin1Char('"')) {
            // Inside quotes, a doubled quote is one literal quote and a single quote ends the
            // quoting: "a""b" gives a"b.
            if (at + 1 < line.size() && line.at(at + 1) == QLatin1Char('"'))
                cell += line.at(++at);
            else
                quoted = false;
        } else if (!quoted && character == QLatin1Char('"') && cell.isEmpty()) {
            // A quote opens quoting only at the start of a cell; anywhere else it is kept as text.
            quoted = true;
        } else if (!quoted && character == QLatin1Char('\t')) {
            cells << cell;
            cell.clear();
        } else {
            cell += character;
        }
    }
    // The last cell has no tab after it, so "a\tb" gives ["a", "b"] and an empty line gives [""].
    cells << cell;
    return cells;
}

// The most cells a line of the tab-delimited files holds.
int columnCount(const QStringList& paths) {
    int columns = 1;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd())
            columns = std::max(columns, int(file.readLine().count('\t')) + 1);
    }
    return columns;
}

} // namespace

bool available() {
    return !sofficeProgram().isEmpty();
}

QStringList documentsToText(const QStringList& paths, QString* error) {
    QStringList texts;
    const QList<QByteArray> converted =
        convert(paths, QString(), {QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8")},
                QStringLiteral("txt"), error);
    for (const QByteArray& bytes : converted)
        texts << textOf(bytes);
    return texts;
}

QStringList documentsToText(const QList<QByteArray>& documents, const QString& suffix, QString* error) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/marvane-doc-XXXXXX"));
    QStringList paths;
    for (qsizetype at = 0; at < documents.size(); ++at) {
        const QString path = folder.filePath(QStringLiteral("document%1.%2").arg(at).arg(suffix));
        QFile file(path);
        // A short write is reported the same way as a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(documents.at(at)) != documents.at(at).size())
            setError(error, QStringLiteral("Cannot write \"%1\".").arg(path));
        paths << path;
    }
    // The temporary folder is removed only when this function returns, which is after the
    // conversion has read it.
    return documentsToText(paths, error);
}

QList<QList<QStringList>> delimitedToCells(const QStringList& paths, QString* error) {
    // Tab separated, double quotes around text, UTF-8 (76), both ways; every
    // column is read as text, so the cells hold exactly what the file holds.
    const QString options = QStringLiteral("9,34,76,1");
    QStringList textColumns;
    // Builds column/format pairs for every column, such as "1/2/2/2/3/2" for three columns, so
    // that no column is read as a number or date.
    for (int column = 1; column <= columnCount(paths); ++column)
        textColumns << QStringLiteral("%1/2").arg(column);
    const QList<QByteArray> converted = convert(
        paths, QStringLiteral("txt"),
        {QStringLiteral("--infilter=Text - txt - csv (StarCalc):") + options + QLatin1Char(',') +
             textColumns.join(QLatin1Char('/')),
         QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):") + options},
        QStringLiteral("csv"), error);
    QList<QList<QStringList>> tables;
    for (const QByteArray& bytes : converted) {
        QList<QStringList> rows;
        QString text = textOf(bytes);
        // Removes the final line end so it does not add an empty last row.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        // A failed conversion is null and gives a table with no rows.
        if (!text.isNull()) {
            for (const QString& line : text.split(QLatin1Char('\n')))
                rows << cellsOf(line);
        }
        tables << rows;
    }
    return tables;
}

QString missingInOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return QStringLiteral("\"%1\" not found after position %2 in:\n%3").arg(part).arg(from).arg(text);
        // The next search starts after the end of the match, so parts cannot overlap: in "abc",
        // "ab" then "bc" fails, because the search for "bc" starts at position 2.
        from = at + part.size();
    }
    return QString();
}

} // namespace LibreOfficeText
