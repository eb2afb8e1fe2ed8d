#pragma once

#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The command line of marvane-cli: the global options (--data-dir DIR,
// --today YYYY-MM-DD, --help), one command and its options.
struct CliArguments {
    QString dataDir;
    QDate today; // invalid: the system clock
    bool showHelp = false;
    QString command;
    QMap<QString, QString> values; // option name without "--" -> value
    QSet<QString> flags;           // options without a value
    QString error;                 // why the command line was refused

    // Parses the arguments after the program name.
    static CliArguments parse(const QStringList& arguments);
    // The command writes the main database (it is opened for writing).
    bool writes() const;
    static QString usage();
};
