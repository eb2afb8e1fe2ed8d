/*
 * Maps each test file's base name to its runner through add(), then run() calls the runner named
 * by argv[1]; a missing or unknown name prints the registered names and returns 2.
 */
#include "support/test_registry.h"

#include <QFileInfo>
#include <QMap>

#include <cstdio>
#include <vector>

namespace TestRegistry {

namespace {

QMap<QString, Runner>& runners() {
    // A function-local static is built on first use, so add() works even when called during other
    // files' static initialization.
    static QMap<QString, Runner> all;
    return all;
}

int listNames(const char* problem) {
    std::fprintf(stderr, "%s; the test files of this program are:\n", problem);
    for (const QString& name : runners().keys())
        std::fprintf(stderr, "  %s\n", qPrintable(name));
    return 2;
}

} // namespace

bool add(const char* sourcePath, Runner runner) {
    // "dir/tst_late_fee.cpp" registers as "tst_late_fee"; a repeated name replaces the earlier
    // runner.
    runners().insert(QFileInfo(QString::fromLocal8Bit(sourcePath)).completeBaseName(), std::move(runner));
    return true;
}

int run(int argc, char** argv) {
    if (argc < 2)
        return listNames("Name the test file to run");
    const auto found = runners().constFind(QString::fromLocal8Bit(argv[1]));
    if (found == runners().constEnd())
        return listNames("No such test file");
    // QTest reads the program name and its own options: the test's name is not one of them.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    return found.value()(int(arguments.size()), arguments.data());
}

} // namespace TestRegistry
