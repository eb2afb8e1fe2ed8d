/*
 * Small free functions that hand on to the shared clock, the regional month names, the season
 * rules and the platform services. The post-sound flag set by LoadPostSound gates PlayPostSound,
 * so LoadPostSound must run first for the sound to play. The browser functions read the browser
 * path from the program settings on each call, and on any failure they fall back to offering the
 * settings.
 */
#include "common/widgets/main_operations.h"

#include "common/regional.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "platform/platform.h"

#include <QComboBox>

namespace MainOperations {

namespace {
// Set only by LoadPostSound; until then it stays false and PlayPostSound does nothing.
bool g_postSoundLoaded = false;
}

QDate CurrentDate() {
    return ::CurrentDate();
}

void MonthNameOf(int month, QString& target) {
    if (month >= 1 && month <= 12)
        target = Regional::monthName(month);
}

void MonthAbbreviationOf(int month, QString& target) {
    if (month >= 1 && month <= 12)
        target = Regional::monthAbbreviation(month);
}

int SeasonBeginMonth(qint64 id, Season::IdKind kind, const QString& season) {
    return Season::SeasonBeginMonth(id, kind, season);
}

bool LoadPostSound() {
    g_postSoundLoaded = platform().loadSound(DataRoot::libDir() + QStringLiteral("Post.wav"));
    if (!g_postSoundLoaded)
        platform().showError(QStringLiteral("Sound file \"Post.wav\" not found."));
    return g_postSoundLoaded;
}

void PlayPostSound() {
    if (g_postSoundLoaded)
        platform().playSound();
}

bool BrowserIsSet() {
    const QString browser = programSettings().Browser;
    return !browser.isEmpty() && browser != QLatin1String("C:\\");
}

void OpenInBrowser(const QString& address, const QString& noun) {
    if (BrowserIsSet()) {
        const QString quoted = QLatin1Char('"') + address + QLatin1Char('"');
        if (!platform().launch(programSettings().Browser, quoted))
            platform().offerProgramSettings(
                QStringLiteral("Your Browser will not respond.  Would you like to review your Browser "
                               "settings now?"));
        // A launch that worked ends here; the "select a Browser" offer below is reached only when
        // no browser path is set.
        return;
    }
    platform().offerProgramSettings(QStringLiteral("You must select a Browser before you can view a ") +
                                    noun + QStringLiteral(".  Would you like to select a Browser now?"));
}

void OpenSchoolCalendar() {
    OpenInBrowser(programSettings().SchoolCalendarURL, QStringLiteral("web page"));
}

void SetupYearCombo(QComboBox* list) {
    list->clear();
    // When the current year is Y, the list holds Y - 1999 entries, with 2000 first.
    const int lastYear = CurrentDate().year() + 2;
    for (int year = 2000; year <= lastYear; ++year)
        list->addItem(QString::number(year));
}

QString FileVersion() {
    // MARVANE_VERSION must expand to a string literal for QStringLiteral to accept it.
    return QStringLiteral(MARVANE_VERSION);
}

QString VersionText() {
    return QStringLiteral("version ") + FileVersion();
}

} // namespace MainOperations
