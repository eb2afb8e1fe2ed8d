#pragma once

#include "app/startup.h"

#include <QSize>
#include <QString>

#include <memory>

class TestEnvironment;
class TfrmMain;

// The program started as main() starts it, on a screen of the given size. By
// default the database gets one owner with one property and one unit right
// after the start, so that the first activation finds the program set up and
// does not open the initial setup window; pass withRental = false to start on
// an empty database.
struct RunningProgram {
    explicit RunningProgram(QSize screen = QSize(1280, 1024), bool withRental = true);
    TfrmMain* main() const { return startup.mainWindow(); }

    Startup startup;
    bool started = false;
    QString error;
};

// Closes the databases a test filled through its environment and starts the
// program on them as main() starts it, on a 1280 x 1024 screen; nullptr (with
// the reason as a warning) when it cannot start.
std::unique_ptr<Startup> startOnFilledDatabase(TestEnvironment& env);
