#pragma once

#include "data/database_location.h"

#include <QString>

// The engine a test runs its main and information databases on. One test
// source runs on both: CTest starts the tests named in tests/CMakeLists.txt a
// second time with MARVANE_TEST_ENGINE=postgresql, and then each test
// environment gets a database of its own on the server whose Unix socket
// folder MARVANE_TEST_PG names (scripts/test.sh starts a throwaway one).
namespace TestEngine {

bool onServer();
// Whether the tests can run as asked: false, with the reason, when a server
// run finds no server.
bool available(QString* why);
// Whether the test server can be reached, whatever engine the test runs on.
bool serverReachable(QString* why);
// With a server but none to reach: CI (MARVANE_TEST_PG_REQUIRED set) fails,
// a developer running ctest alone sees the tests skipped.
bool serverRequired();
// A new empty database on the test server, and its removal.
DatabaseLocation createServerDatabase();
void dropServerDatabase(const DatabaseLocation& location);

// CTest's code of a skipped test.
constexpr int SkippedExitCode = 77;

} // namespace TestEngine

#include "data/schema.h"

#include <QSqlDatabase>
#include <QStringList>

namespace TestEngine {

// Makes the engine refuse, with `message` as its error, every insert into
// `table` for which `condition` holds (an SQL condition on the new row NEW):
// a database failure in the middle of a write.
void refuseInserts(const QSqlDatabase& db, const QString& table, const QString& condition,
                   const QString& message);
// Makes the engine refuse every update of a row of `table` with `message`.
void refuseUpdates(const QSqlDatabase& db, const QString& table, const QString& message);
void stopRefusingInserts(const QSqlDatabase& db, const QString& table);
// The upgrade step a database has reached, on either engine.
int storedVersion(const QSqlDatabase& db, Schema::DatabaseKind kind);

} // namespace TestEngine
