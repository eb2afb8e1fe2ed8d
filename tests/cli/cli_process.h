/*
 * Starts marvane-cli from ../bin beside the test binary with the given arguments, waits up to a
 * minute, and returns its exit code with both output streams read as UTF-8; json then parses the
 * captured standard output as one JSON object. exitCode stays -1 when the program is missing, does
 * not finish in time or does not exit normally.
 */
#pragma once

// marvane-cli run as a program by the tests: its exit code, standard output
// and standard error, and the output read as JSON.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace CliProcess {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run run(const QStringList& arguments) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/marvane-cli");
    Run result;
    if (!QFile::exists(program)) {
        result.err = QStringLiteral("marvane-cli has not been built: ") + program;
        return result;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        result.err = QStringLiteral("marvane-cli did not finish");
        return result;
    }
    // A crash or kill gives -1 instead of whatever exitCode() would report, so a test that expects
    // 0, 1 or 2 fails.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline QJsonObject json(const Run& result) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    // On a parse failure both streams go to the warning so the test log shows why; the returned
    // object is then empty, as it also is for a JSON array.
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s %s", qPrintable(error.errorString()), qPrintable(result.out),
                 qPrintable(result.err));
    return document.object();
}

} // namespace CliProcess
