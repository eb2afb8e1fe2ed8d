/*
 * Resolves the program's data root and config folder and keeps them in two static strings, which
 * root() and configDir() fill with the defaults on first use if configure() was not called first.
 * prepare() builds the folder tree under the root and seeds lib/ from the shipped copy. It
 * overwrites only the help pages whose content differs. startArgument() and the lock file path are
 * both derived from root().
 */
#include "data/data_root.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Empty until configure() runs; root() and configDir() treat an empty value as not configured yet.
QString DataRoot::s_root;
QString DataRoot::s_config;

namespace {

// The help pages document the program that runs: an update brings its own.
bool isProgramHelp(const QString& relativePath) {
    return relativePath.startsWith(QStringLiteral("help/"));
}

bool sameContent(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    // Sizes are compared first, so files of different length are rejected without reading them. A
    // file that cannot be opened counts as different, which makes prepare() replace that help
    // page.
    return a.size() == b.size() && a.readAll() == b.readAll();
}

QString withSlash(const QString& path) {
    // absolutePath() resolves a relative folder against the current directory, and cleanPath()
    // drops "." and ".." and any trailing slash, so one slash is added back. For example,
    // "data/../x" becomes "<cwd>/x/", while "/" stays "/".
    QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    if (!cleaned.endsWith(QLatin1Char('/')))
        cleaned += QLatin1Char('/');
    return cleaned;
}

} // namespace

void DataRoot::configure(const QString& dataRoot, const QString& configDir) {
    // The config folder falls back in order: the given folder, then config/ under a given data
    // root, then the platform's config location. For example, configure("/mnt/usb/rent") gives the
    // config folder "/mnt/usb/rent/config/".
    s_root = withSlash(dataRoot.isEmpty() ? defaultDataRoot() : dataRoot);
    if (!configDir.isEmpty())
        s_config = withSlash(configDir);
    else if (!dataRoot.isEmpty())
        s_config = s_root + QStringLiteral("config/");
    else
        s_config = withSlash(defaultConfigDir());
}

QString DataRoot::root() {
    if (s_root.isEmpty())
        configure(QString());
    return s_root;
}

QString DataRoot::configDir() {
    if (s_config.isEmpty())
        configure(QString());
    return s_config;
}

QString DataRoot::libDir() {
    return root() + QStringLiteral("lib/");
}

QString DataRoot::defaultDataRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Hestrum Digital/Marvane");
}

QString DataRoot::defaultConfigDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString DataRoot::shippedLibDir() {
    // The lib folder installed beside the executable is used when it exists. Otherwise the
    // compiled-in source folder is returned without checking that it exists.
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" MARVANE_INSTALLED_LIB_DIR);
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(MARVANE_SOURCE_LIB_DIR);
}

QString DataRoot::startArgument() {
    const QString folder = QDir::cleanPath(root());
    // Both sides go through cleanPath because root() ends in "/" and defaultDataRoot() does not.
    if (folder == QDir::cleanPath(defaultDataRoot()))
        return QString();
    return QStringLiteral("--data-dir=") + folder;
}

bool DataRoot::prepare(QString* error) {
    QDir dir;
    // root() comes first so that data/ and lib/ below it can be made. mkpath also succeeds when a
    // folder already exists.
    for (const QString& folder : {root(), root() + QStringLiteral("data"), libDir()}) {
        if (!dir.mkpath(folder)) {
            if (error)
                *error = QStringLiteral("Unable to create the folder \"%1\".").arg(folder);
            return false;
        }
    }
    const QString shipped = shippedLibDir();
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(shipped).relativeFilePath(source);
        const QString target = libDir() + relative;
        // An existing file is kept unless it is a help page whose bytes differ, so the user's own
        // lib/ edits survive every start.
        if (QFileInfo::exists(target)) {
            if (!isProgramHelp(relative) || sameContent(source, target))
                continue;
            QFile::remove(target);
        }
        // Subfolders of the shipped tree must exist before QFile::copy, which does not create
        // them.
        dir.mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target)) {
            if (error)
                *error = QStringLiteral("Unable to copy \"%1\" to \"%2\".").arg(source, target);
            return false;
        }
        // A copied file keeps the source's permissions, which may be read-only in an installed
        // tree. Adding owner write lets the user edit the file and lets a later help update remove
        // it.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}
