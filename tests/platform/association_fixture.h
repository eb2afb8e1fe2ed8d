#pragma once

#include "platform/program_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A desktop's file associations written into a temporary folder: programs in
// bin/, desktop entries and mimeinfo.cache in data/applications/ (and a second
// data folder without a cache, data2/), mimeapps.list in config/, a mailcap
// file. Texts may use "@" for the folder.
class AssociationFixture {
public:
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }

    // Writes a text file (creating its folders); "@" stands for the fixture folder.
    QString write(const QString& relative, QString text) const {
        const QString target = path(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(target));
        file.write(text.replace(QLatin1Char('@'), root()).toUtf8());
        return target;
    }

    // Writes an executable program into bin/ and returns its path.
    QString program(const QString& name) const {
        const QString target = write(QStringLiteral("bin/") + name, QStringLiteral("#!/bin/sh\nexit 0\n"));
        QFile::setPermissions(target,
                              QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return target;
    }

    // Writes a desktop entry into data/applications/ (or another data folder).
    void desktopEntry(const QString& id, const QString& exec, const QString& mimeTypes,
                      const QString& extraLines = QString(),
                      const QString& dataFolder = QStringLiteral("data")) const {
        write(dataFolder + QStringLiteral("/applications/") + id,
              QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nMimeType=%3\n%4")
                  .arg(id, exec, mimeTypes, extraLines));
    }

    // The fixture's folders as the lookup's sources, with data2/ as a second data folder.
    AssociationSources sources() const {
        AssociationSources sources = AssociationSources::inFolder(root());
        sources.dataDirs << path(QStringLiteral("data2"));
        return sources;
    }

private:
    QTemporaryDir m_dir;
};
