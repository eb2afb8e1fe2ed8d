/*
 * Starts marvane-cli from the bin folder beside the test binary's folder, waits for it to finish
 * and keeps its exit code, standard output and standard error. If the program is missing, fails to
 * finish or crashes, exitCode stays at −1. json() parses the captured output, and fileFingerprint
 * hashes a file with SHA-256.
 */
#include "support/cli_runner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

CliRun CliRun::run(const QStringList& arguments, const QStringList& launcher, int timeoutMs) {
    // For example, tests in build/tests run build/tests/../bin/marvane-cli.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/marvane-cli");
    CliRun result;
    if (!QFile::exists(program)) {
        result.err = QStringLiteral("marvane-cli has not been built: ") + program;
        return result;
    }
    QProcess process;
    if (launcher.isEmpty())
        process.start(program, arguments);
    else
        process.start(launcher.first(), launcher.mid(1) + QStringList{program} + arguments);
    if (!process.waitForFinished(timeoutMs)) {
        result.err = QStringLiteral("marvane-cli did not finish");
        return result;
    }
    // A crash gives −1, the same value as the failures above.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QJsonObject CliRun::json() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    // A parse failure only logs a warning; the returned object is then empty.
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s %s", qPrintable(error.errorString()), qPrintable(out), qPrintable(err));
    return document.object();
}

QByteArray fileFingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
