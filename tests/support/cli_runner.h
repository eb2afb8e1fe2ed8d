#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// marvane-cli run as a program from the build's bin folder: its exit code,
// standard output and standard error, and the output read as JSON.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    static CliRun run(const QStringList& arguments, int timeoutMs = 60000);
    // The output as a JSON object (a warning with the texts when it is not JSON).
    QJsonObject json() const;
};
