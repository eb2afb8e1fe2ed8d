#pragma once

#include "data/season.h"

#include <QDate>
#include <QString>

class QComboBox;

// The small operations that the main window offers to every other window:
// today's date, month names, the begin month of a rent season, the
// confirmation sound, opening web pages in the browser, the rent year list and
// the version text.
namespace MainOperations {

// Today's date without time of day, by the program's one clock.
QDate CurrentDate();

// Puts the month's name ("January" ... "December") into target for 1..12; any
// other number leaves target unchanged.
void MonthNameOf(int month, QString& target);
// The same with "Jan" ... "Dec".
void MonthAbbreviationOf(int month, QString& target);

// The month in which the season ("SS" or "FW") begins for the owner of a
// building, unit or contract; the default month of the settings when the
// owner has none or there is no owner.
int SeasonBeginMonth(qint64 id, Season::IdKind kind, const QString& season);

// Loads lib/Post.wav for PlayPostSound. When it cannot be loaded, says so once
// ("Sound file \"Post.wav\" not found.") and the program runs without the sound.
bool LoadPostSound();
// Plays the confirmation sound after a record is posted; every failure is ignored.
void PlayPostSound();

// A browser counts as set when its path is not empty and not exactly "C:\".
bool BrowserIsSet();
// Opens a web address in the configured browser. Without a browser, or when
// the browser does not start, asks whether to review the browser settings and
// on Yes opens Preferences on the external applications page. noun: "web page"
// for the school calendar, "web site" everywhere else.
void OpenInBrowser(const QString& address, const QString& noun);

// The school's academic calendar (the Information menu's calendar and the
// contract editor's "Calendar" button).
void OpenSchoolCalendar();

// Fills a drop-down list with the years 2000 to the current year + 2.
void SetupYearCombo(QComboBox* list);

// The program's version ("1.0.0") and the text the About window shows ("version 1.0.0").
QString FileVersion();
QString VersionText();

} // namespace MainOperations
