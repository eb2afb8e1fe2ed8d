#include "data/program_settings.h"

void ProgramSettings::setSpreadsheetExtensions(const QString& text) {
    SpreadsheetExtensionsText = text;
    SpreadsheetExtensions.clear();
    for (const QString& part : text.split(QLatin1Char(',')))
        SpreadsheetExtensions << part.trimmed();
}

QRect ProgramSettings::windowGeometry(QSize screen) const {
    // Half of the difference of screen and window size, rounded toward zero.
    auto centred = [](int screenSize, int windowSize) { return (screenSize - windowSize) / 2; };
    auto fitted = [](int stored, int fallback, int screenSize) {
        const int size = stored > 0 ? stored : fallback;
        return screenSize > 0 ? qMin(size, screenSize) : size;
    };
    const int width = fitted(WindowWidth, 800, screen.width());
    const int height = fitted(WindowHeight, 600, screen.height());
    int left = WindowLeft == -1 ? centred(screen.width(), width) : WindowLeft;
    int top = WindowTop == -1 ? centred(screen.height(), height) : WindowTop;
    // A position far off the screen (another monitor that is gone, a damaged
    // value) would leave the window where no one can reach it.
    left = qBound(0, left, qMax(0, screen.width() - width));
    top = qBound(0, top, qMax(0, screen.height() - height));
    return QRect(left, top, width, height);
}

ProgramSettings& programSettings() {
    static ProgramSettings settings;
    return settings;
}
