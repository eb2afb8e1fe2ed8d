/*
 * Chooses by platform, fixed at compile time through Q_OS_WIN, between leaving a path exactly as
 * given and rewriting it into the canonical form for case-insensitive file names.
 */
#include "common/path_helpers.h"

namespace PathHelpers {

QString capitalizeCaseInsensitivePath(const QString& path) {
    QString result = path.toLower();
    // The loop below starts at index 1 and never touches the first character, so "c:" becomes "C:"
    // only through this test.
    if (result.size() > 1 && result.at(1) == QLatin1Char(':'))
        result[0] = result.at(0).toUpper();
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QChar previous = result.at(i - 1);
        if (previous == QLatin1Char('\\') || previous == QLatin1Char('/') || previous == QLatin1Char(' '))
            result[i] = result.at(i).toUpper();
    }
    return result;
}

bool fileNamesKeepCase() {
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

QString capitalizedPath(const QString& path) {
    return fileNamesKeepCase() ? path : capitalizeCaseInsensitivePath(path);
}

} // namespace PathHelpers
