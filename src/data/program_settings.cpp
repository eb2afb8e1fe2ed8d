#include "data/program_settings.h"

void ProgramSettings::setSpreadsheetExtensions(const QString& text) {
    SpreadsheetExtensionsText = text;
    SpreadsheetExtensions.clear();
    for (const QString& part : text.split(QLatin1Char(',')))
        SpreadsheetExtensions << part.trimmed();
}

ProgramSettings& programSettings() {
    static ProgramSettings settings;
    return settings;
}
