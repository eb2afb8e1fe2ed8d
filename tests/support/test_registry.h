#pragma once

#include <QString>

#include <functional>

// The test classes of one test program. Each test file registers its class
// under the file's name ("tst_late_fee"); CTest starts the program once per
// file with that name as the first argument, so every file still runs, passes
// and fails on its own.
namespace TestRegistry {

using Runner = std::function<int(int argc, char** argv)>;

// Registers the runner of a test file; the name is taken from its path.
bool add(const char* sourcePath, Runner runner);
// Runs the test file named by argv[1] with the remaining arguments; lists the
// names and fails when none or an unknown one is given.
int run(int argc, char** argv);

} // namespace TestRegistry
