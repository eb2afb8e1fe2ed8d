#pragma once

#include <QString>
#include <QStringList>

// The program's options: --data-dir DIR, --help, --version.
struct CommandLine {
    QString dataDir;
    bool showHelp = false;
    bool showVersion = false;
    QString error;

    static CommandLine parse(const QStringList& arguments);
    static QString helpText(const QString& programName);
};
