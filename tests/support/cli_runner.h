#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Runs marvane-cli, built beside the tests, as a program and collects what
// it printed.
namespace CliRunner {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QStringList& arguments);
// The JSON object printed on standard output (empty, with a warning, when it is none).
QJsonObject json(const Run& result);

} // namespace CliRunner
