#pragma once

#include <QString>

// What "marvane --check" tells after a start-up that showed no window: where
// the program keeps its data and settings and where it found its shipped
// files, templates and help. It lets an installation be checked from a
// terminal or a script.
class StartCheck {
public:
    // The report, one "Name: value" line each. False, with the reason in
    // error, when the templates or the help pages cannot be found.
    static bool run(QString* report, QString* error);
};
