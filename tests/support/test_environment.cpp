/*
 * Prepares the test process and builds the per-test fixture. TestEnvironment points the data root
 * at its temporary folder, swaps in the scripted platform, resets program settings and, on a
 * server run, gives the test its own server database for both aliases; the destructor closes,
 * drops and restores these in reverse.
 */
#include "support/test_environment.h"

#include "data/connections.h"
#include "data/data_module.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "data/tenant_datasets.h"
#include "reports/report_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <cstdio>

void prepareTestProcess() {
    // These are set before QApplication exists, so locale, time zone and platform plugin take
    // effect; a QT_QPA_PLATFORM that is already set is kept.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// -1 lets the test run; otherwise the result is 1 when a server is required, else 77, CTest's skip
// code.
int unavailableEngineExitCode() {
    QString why;
    if (TestEngine::available(&why))
        return -1;
    if (TestEngine::serverRequired()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(why));
        return 1;
    }
    std::fprintf(stdout, "SKIP: the PostgreSQL variant of this test does not run: %s.\n", qPrintable(why));
    return TestEngine::SkippedExitCode;
}

TestEnvironment::TestEnvironment(bool open) {
    // Both folders live inside m_dir and disappear with it; a preparation failure is fatal.
    DataRoot::configure(m_dir.path() + QStringLiteral("/data"), m_dir.path() + QStringLiteral("/config"));
    QString error;
    if (!DataRoot::prepare(&error))
        qFatal("%s", qPrintable(error));
    // The previous platform is kept so the destructor can restore it.
    m_previousPlatform = setPlatform(&platform);
    // Settings are process-wide, so they are reset to keep one test's changes from reaching the
    // next.
    programSettings() = ProgramSettings();
    ReportValues::setProgramStartDate(QDate());
    programSettings().TemplateDirectory = DataRoot::libDir() + QStringLiteral("templates/");
    programSettings().ReportDirectory = DataRoot::root() + QStringLiteral("reports/");
    if (TestEngine::onServer()) {
        m_serverDatabase = TestEngine::createServerDatabase();
        // The main and information aliases both point to the one server database.
        if (!Connections::setAliasLocation(Connections::MainAlias, m_serverDatabase) ||
            !Connections::setAliasLocation(Connections::InfoAlias, m_serverDatabase))
            qFatal("Cannot write the connections file of the test.");
        // The same connections for a program started with --data-dir on the data root.
        const QString portable = DataRoot::root() + QStringLiteral("config/Hestrum Digital/Databases.ini");
        QDir().mkpath(QFileInfo(portable).absolutePath());
        if (!QFile::copy(Connections::aliasFile(), portable))
            qFatal("Cannot write the connections file of the data root.");
    }
    if (open)
        openDatabases();
}

TestEnvironment::~TestEnvironment() {
    closeDatabases();
    if (m_serverDatabase.isServer())
        TestEngine::dropServerDatabase(m_serverDatabase);
    setPlatform(m_previousPlatform);
}

QString TestEnvironment::dataRoot() const {
    return DataRoot::root();
}

QString TestEnvironment::configDir() const {
    return DataRoot::configDir();
}

QString TestEnvironment::path(const QString& relative) const {
    return DataRoot::root() + relative;
}

void TestEnvironment::openDatabases() {
    Connections::openAlias(Schema::DatabaseKind::Main, Connections::MainConnection, Connections::MainAlias);
    m_data = std::make_unique<TfrmData>();
    m_tenants = std::make_unique<TenantDatasets>();
}

void TestEnvironment::closeDatabases() {
    // The datasets go before the data module, and both before the connection closes, reversing
    // openDatabases; the contains check allows a second call, as when the destructor follows
    // startOnFilledDatabase.
    m_tenants.reset();
    m_data.reset();
    if (QSqlDatabase::contains(Connections::MainConnection))
        Connections::closeDatabase(Connections::MainConnection);
}

void TestEnvironment::reopen() {
    closeDatabases();
    openDatabases();
}
