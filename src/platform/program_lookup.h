#pragma once

#include <QString>
#include <QStringList>

// The places the file associations of the desktop are read from. The system's
// are the XDG folders of the environment and the mailcap files; tests point
// them at a fixture folder.
struct AssociationSources {
    // Folders holding mimeapps.list, most important first ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS).
    QStringList configDirs;
    // Data folders whose applications/ subfolder holds desktop entries, mimeapps.list
    // and mimeinfo.cache, most important first ($XDG_DATA_HOME, $XDG_DATA_DIRS).
    QStringList dataDirs;
    // Desktop names for the "<desktop>-mimeapps.list" files ($XDG_CURRENT_DESKTOP), lower case.
    QStringList desktopNames;
    // Mailcap files, most important first (~/.mailcap, /etc/mailcap).
    QStringList mailcapFiles;
    // Folder of the packages' mailcap entries that update-mime compiles into /etc/mailcap.
    QString mailcapPackageDir;
    // Folders searched for a program named without a folder ($PATH).
    QStringList searchPath;

    // The associations of the running desktop session.
    static AssociationSources system();
    // Everything below one folder: config/, data/, mailcap, mailcap.d/ and bin/ as the search path.
    static AssociationSources inFolder(const QString& root);
};

// One search for the program that opens a kind of file: the extension is
// turned into its MIME types, each MIME type into the application the desktop
// opens it with (mimeapps.list defaults and added associations, then the
// desktop entries that declare the type, then mailcap entries), and that
// application's command into the program file. The result is the program's
// path, or "Not Found".
class TExternalProgram {
public:
    static inline const QString NotFound = QStringLiteral("Not Found");

    // Looks up the program for files with the extension (without the dot). Web
    // pages ("htm", "html") are looked up as the default web browser first.
    explicit TExternalProgram(const QString& extension,
                              const AssociationSources& sources = AssociationSources::system());

    QString extension() const { return m_extension; }
    // The MIME type whose association gave the program; empty when none did.
    QString mimeType() const { return m_mimeType; }
    // The desktop entry or mailcap file that registered the command.
    QString association() const { return m_association; }
    // The registered open command.
    QString command() const { return m_command; }
    // The program file, or "Not Found".
    QString programPath() const { return m_programPath; }
    bool found() const { return m_programPath != NotFound; }

    // The MIME types tried for an extension, in the order they are tried.
    static QStringList mimeTypesFor(const QString& extension);
    // The program of an open command: a command beginning with a double quote
    // loses it and is cut at the next double quote; otherwise its first word is
    // taken ("env" and its variable settings are skipped). A name without a
    // folder is looked for on the search path. The result is the path of an
    // executable file, or "Not Found".
    static QString programOfCommand(const QString& command, const QStringList& searchPath);
    // The program of the first extension in the list that has one, or "Not Found".
    static QString firstFound(const QStringList& extensions,
                              const AssociationSources& sources = AssociationSources::system());

private:
    bool tryMimeTypeThroughDesktopEntries(const QString& mimeType, const AssociationSources& sources);
    bool tryMimeTypeThroughMailcap(const QString& mimeType, const AssociationSources& sources);
    bool accept(const QString& mimeType, const QString& association, const QString& command,
                const AssociationSources& sources);

    QString m_extension;
    QString m_mimeType;
    QString m_association;
    QString m_command;
    QString m_programPath = NotFound;
};

// The program that opens files with this extension on this desktop, or "Not Found".
QString findProgramThroughAssociations(const QString& extension);
