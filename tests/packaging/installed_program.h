#pragma once

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// Runs an installed Marvane program the way a desktop starts it: from the
// user's home folder, with a home (and, when given, XDG folders) of its own.
namespace InstalledProgram {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The folders a fresh user has; empty XDG folders mean the defaults under home.
struct User {
    QString home;
    QString xdgData;
    QString xdgConfig;

    QString dataHome() const { return xdgData.isEmpty() ? home + QStringLiteral("/.local/share") : xdgData; }
    QString configHome() const { return xdgConfig.isEmpty() ? home + QStringLiteral("/.config") : xdgConfig; }
};

inline QProcessEnvironment environmentOf(const User& user) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("HOME"), user.home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!user.xdgData.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), user.xdgData);
    if (!user.xdgConfig.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), user.xdgConfig);
    return environment;
}

// Starts the process and waits for it to finish (killing it after the timeout).
inline Run finished(QProcess& process, const QString& program, const QStringList& arguments, int timeoutMs) {
    Run result;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs a program as the user.
inline Run run(const QString& program, const QStringList& arguments, const User& user,
               int timeoutMs = 120000) {
    QDir().mkpath(user.home);
    QProcess process;
    process.setProcessEnvironment(environmentOf(user));
    process.setWorkingDirectory(user.home);
    return finished(process, program, arguments, timeoutMs);
}

// Runs a tool of this machine (cmake, dpkg-deb, a validator) as the test runs.
inline Run runTool(const QString& program, const QStringList& arguments, int timeoutMs = 600000) {
    QProcess process;
    return finished(process, program, arguments, timeoutMs);
}

// The "Name: value" lines of "marvane --check".
inline QMap<QString, QString> reportOf(const Run& checked) {
    QMap<QString, QString> values;
    for (const QString& line : checked.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2));
    }
    return values;
}

// The data root a user gets by default.
inline QString dataRootOf(const User& user) {
    return user.dataHome() + QStringLiteral("/Hestrum Digital/Marvane/");
}

// Starts "marvane --check" from binDir as the user and checks that the
// program found its shipped files in shippedLib, made the user's data root in
// the user's data folder and keeps the settings in the user's config folder.
inline void verifyStartCheck(const QString& binDir, const QString& shippedLib, const User& user) {
    const Run checked = run(binDir + QStringLiteral("/marvane"), {QStringLiteral("--check")}, user);
    QVERIFY2(checked.exitCode == 0, qPrintable(checked.out + checked.err));
    const QMap<QString, QString> report = reportOf(checked);
    const QString root = dataRootOf(user);
    const QString config = user.configHome() + QStringLiteral("/Hestrum Digital/");
    QCOMPARE(report.value(QStringLiteral("Data root")), root);
    QCOMPARE(report.value(QStringLiteral("Settings")), config + QStringLiteral("Marvane.ini"));
    QCOMPARE(report.value(QStringLiteral("Connections")), config + QStringLiteral("Databases.ini"));
    QCOMPARE(report.value(QStringLiteral("Main database")), root + QStringLiteral("Marvane.sdb"));
    QCOMPARE(report.value(QStringLiteral("Shipped files")), QFileInfo(shippedLib).canonicalFilePath());
    const QString templates = report.value(QStringLiteral("Templates"));
    QVERIFY2(templates.startsWith(root + QStringLiteral("lib/templates/ (")), qPrintable(templates));
    QVERIFY2(!templates.endsWith(QStringLiteral("(0 snippets)")), qPrintable(templates));
    const QString help = report.value(QStringLiteral("Help"));
    QVERIFY2(help.startsWith(root + QStringLiteral("lib/help/ (")), qPrintable(help));
    for (const char* file :
         {"lib/templates/Header.stf", "lib/help/contents.html", "lib/Post.wav", "Marvane.sdb"})
        QVERIFY2(QFileInfo::exists(root + QLatin1String(file)), file);
}

} // namespace InstalledProgram
