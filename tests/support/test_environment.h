#pragma once

#include "data/database_location.h"
#include "support/scripted_platform.h"
#include "support/test_engine.h"
#include "support/test_registry.h"

#include <QTemporaryDir>

#include <memory>

class TfrmData;
class TenantDatasets;

// The fixture of the tests: a temporary data root and config folder with a
// new database, default settings, the scripted platform with a fixed clock
// and the en_US locale. Create one per test function (init/cleanup).
class TestEnvironment {
public:
    // With `openDatabases`, opens the three databases and the data module.
    explicit TestEnvironment(bool openDatabases = true);
    ~TestEnvironment();

    ScriptedPlatform platform;
    QString dataRoot() const;
    QString configDir() const;
    QString path(const QString& relative) const;

    TfrmData* data() const { return m_data.get(); }
    TenantDatasets* tenants() const { return m_tenants.get(); }

    // Closes and reopens the databases and the data module.
    void reopen();
    void closeDatabases();
    void openDatabases();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmData> m_data;
    std::unique_ptr<TenantDatasets> m_tenants;
    Platform* m_previousPlatform = nullptr;
    DatabaseLocation m_serverDatabase; // when the test runs on a server
};

// Sets the process-wide test conditions (locale, offscreen platform); called
// once before QApplication is created by the test program.
void prepareTestProcess();
// When the test is to run on a database server that cannot be reached: says
// why and gives the exit code (skipped, or failed when the server is required).
// -1 when the test can run.
int unavailableEngineExitCode();

// Registers the test class of a test file with the area's test program
// (support/test_main.cpp runs it).
#define MARVANE_TEST_MAIN(TestClass)                                                                         \
    static const bool marvaneTestRegistered##TestClass =                                                     \
        TestRegistry::add(__FILE__, [](int argc, char** argv) {                                              \
            TestClass test;                                                                                  \
            QTest::setMainSourcePath(__FILE__, QT_TESTCASE_BUILDDIR);                                        \
            return QTest::qExec(&test, argc, argv);                                                          \
        });
