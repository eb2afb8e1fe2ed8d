#pragma once

#include <QString>

// Where the program keeps its files. The data root takes the place of the
// program folder: it holds lib/ (templates, INI files, sound, help), reports/,
// data/ (the cache) and, by default, the two database files. The config folder
// holds the settings stores and the connections file.
class DataRoot {
public:
    // Uses the given folders; an empty data root means the default one, an
    // empty config folder the default one (or <data root>/config when the data
    // root was given, so a portable folder keeps everything together).
    static void configure(const QString& dataRoot, const QString& configDir = QString());

    // The data root, always ending in "/".
    static QString root();
    // The folder of the settings stores, ending in "/".
    static QString configDir();
    // root() + "lib/".
    static QString libDir();

    static QString defaultDataRoot();
    static QString defaultConfigDir();
    // The lib/ folder shipped with the program.
    static QString shippedLibDir();
    // The argument that starts a program of the suite on this data root:
    // none for the default one, else "--data-dir=" and the folder.
    static QString startArgument();

    // Creates the data root with data/ and copies shipped lib/ files that are
    // missing (the user's own edits are kept). The help pages are the
    // program's own and always follow the shipped ones. False with a message
    // on failure.
    static bool prepare(QString* error);

private:
    static QString s_root;
    static QString s_config;
};
