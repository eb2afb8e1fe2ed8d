#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// marvane-cli run as a program from the build's bin folder: its exit code,
// standard output and standard error, and the output read as JSON.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    // Runs the program, through the launcher command when one is given
    // (e.g. setpriv to run it as another user), waiting at most timeoutMs.
    static CliRun run(const QStringList& arguments, const QStringList& launcher = {}, int timeoutMs = 60000);
    // The output as a JSON object (a warning with the texts when it is not JSON).
    QJsonObject json() const;
};

// A hash of the file's bytes, to show that a command left it as it was.
QByteArray fileFingerprint(const QString& path);
