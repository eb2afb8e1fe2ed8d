#pragma once

#include <QString>
#include <QStringList>

// The program's options: --data-dir DIR, --check, --help, --version, and an
// optional data folder (or its Marvane.sdb) given by itself, as a desktop
// passes a file dropped on the program's icon.
struct CommandLine {
    QString dataDir;
    bool checkOnly = false;
    bool showHelp = false;
    bool showVersion = false;
    QString error;

    // marvane-dbconfig reads the same command line but has no --check.
    static CommandLine parse(const QStringList& arguments, bool acceptCheck = false);
    static QString helpText(const QString& programName);
};
