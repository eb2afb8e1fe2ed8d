// The main function of every test program: one program per area holds the
// test files of that area (see support/test_registry.h).
#include "support/test_environment.h"
#include "support/test_registry.h"

#include <QApplication>

int main(int argc, char** argv) {
    prepareTestProcess();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (const int unavailable = unavailableEngineExitCode(); unavailable >= 0)
        return unavailable;
    return TestRegistry::run(argc, argv);
}
