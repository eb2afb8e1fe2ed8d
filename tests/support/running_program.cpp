/*
 * Starts the program through Startup as main() does, optionally seeding one landlord, building and
 * unit, or starts it on rows a test environment already holds.
 */
#include "support/running_program.h"

#include "data/connections.h"
#include "data/data_module.h"
#include "data/sql.h"
#include "support/test_environment.h"

namespace {

// Each insert returns the new row id, which links the next row: landlord with TypeCode 2, building
// by LandlordID, unit by BuildingID.
void addFirstRental(TfrmData& data) {
    const QSqlDatabase db = Connections::main();
    const qint64 owner = Sql::insert(db, QStringLiteral("Landlord"),
                                     {{QStringLiteral("TypeCode"), 2},
                                      {QStringLiteral("FirstName"), QStringLiteral("Olive")},
                                      {QStringLiteral("LastName"), QStringLiteral("Owner")}});
    const qint64 property = Sql::insert(
        db, QStringLiteral("Building"),
        {{QStringLiteral("Name"), QStringLiteral("Elm House")}, {QStringLiteral("LandlordID"), owner}});
    Sql::insert(
        db, QStringLiteral("Unit"),
        {{QStringLiteral("BuildingID"), property}, {QStringLiteral("Name"), QStringLiteral("Apt 1")}});
    // Rows written by SQL bypass these datasets; the refresh makes them visible to the data
    // module.
    data.tblBuilding->refresh();
    data.tblUnit->refresh();
}

} // namespace

RunningProgram::RunningProgram(QSize screen, bool withRental) : startup(screen) {
    started = startup.run(&error);
    if (started && withRental)
        addFirstRental(*startup.dataModule());
}

std::unique_ptr<Startup> startOnFilledDatabase(TestEnvironment& env) {
    // Releases the environment's data module and main connection so that Startup opens the
    // databases itself.
    env.closeDatabases();
    auto startup = std::make_unique<Startup>(QSize(1280, 1024));
    QString error;
    if (!startup->run(&error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return startup;
}
