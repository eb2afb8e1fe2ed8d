/*
 * Builds the installation report for the command-line check and decides whether it passes. It
 * counts *.stf files in the template folder and *.html files in the help folder, and writes seven
 * "Name: value" lines. It then fails on the first missing piece, with templates checked before
 * help.
 */
#include "app/start_check.h"

#include "app/help_library.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "data/settings_store.h"

#include <QDir>

namespace {

int filesIn(const QString& folder, const QString& pattern) {
    // Counts only plain files directly in the folder that match the pattern. A folder that does
    // not exist gives 0.
    return int(QDir(folder).entryList({pattern}, QDir::Files).size());
}

QString line(const QString& name, const QString& value) {
    return name + QStringLiteral(": ") + value + QLatin1Char('\n');
}

} // namespace

bool StartCheck::run(QString* report, QString* error) {
    const QString templates = programSettings().TemplateDirectory;
    const int snippets = filesIn(templates, QStringLiteral("*.stf"));
    const HelpLibrary help;
    const int pages = filesIn(help.folder(), QStringLiteral("*.html"));

    *report =
        line(QStringLiteral("Data root"), DataRoot::root()) +
        line(QStringLiteral("Settings"), SettingsStore::applicationFile()) +
        line(QStringLiteral("Connections"), Connections::aliasFile()) +
        line(QStringLiteral("Main database"), Connections::GetDBName(Connections::MainAlias)) +
        line(QStringLiteral("Shipped files"), DataRoot::shippedLibDir()) +
        line(QStringLiteral("Templates"), QStringLiteral("%1 (%2 snippets)").arg(templates).arg(snippets)) +
        line(QStringLiteral("Help"), QStringLiteral("%1 (%2 pages)").arg(help.folder()).arg(pages));
    // The report is filled before the checks, so the caller has it even when the check fails.
    if (snippets == 0) {
        *error = QStringLiteral("No templates (*.stf) in \"%1\".").arg(templates);
        return false;
    }
    // Help counts as missing by HelpLibrary's own test, not by the page count shown in the report.
    if (!help.isAvailable()) {
        *error = QStringLiteral("No help pages in \"%1\".").arg(help.folder());
        return false;
    }
    return true;
}
