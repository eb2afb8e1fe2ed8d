#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

class QDialog;

// The one seam between the program and the desktop: message boxes and
// questions, file dialogs, modal windows, launching programs, opening
// documents, the clock, sound, the busy cursor and the clipboard. The program
// installs the desktop implementation; tests install a scripted one.
class Platform {
public:
    enum class Icon { Error, Warning, Information, Confirmation };
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Abort = 0x10 };
    // The pages of the Preferences window that other windows open it on.
    enum class PreferencesPage { General, ExternalApplications };

    virtual ~Platform();

    // Shows a modal message with the given buttons and returns the one pressed.
    virtual Button ask(Icon icon, const QString& text, int buttons) = 0;

    virtual QString openFileName(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& path, const QString& filter) = 0;
    virtual QString existingDirectory(const QString& caption, const QString& directory) = 0;

    // Runs a window modally and returns its result (QDialog::Accepted or Rejected).
    virtual int showModal(QDialog* dialog) = 0;

    // Starts a program with one argument; false when it could not be started.
    virtual bool launch(const QString& program, const QString& argument) = 0;
    // Opens a file, a web address or a mailto: address with its default handler.
    virtual bool openDocument(const QUrl& url) = 0;

    // The one clock of the program: today's date without time of day.
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;

    // Loads a sound file for playSound; false when it cannot be loaded.
    virtual bool loadSound(const QString& file) = 0;
    // Plays the loaded sound once; every failure is ignored.
    virtual void playSound() = 0;

    virtual void setBusy(bool busy) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() const = 0;

    // The program that opens files with this extension, or "Not Found".
    virtual QString findProgramFor(const QString& extension) = 0;

    // Opens the program's Preferences window modally on the page (after "Would
    // you like to select one now?", say); nothing when the program has none.
    void showPreferences(PreferencesPage page);
    // Asks the question (information, Yes/No) and on Yes opens Preferences on
    // the external programs: "Would you like to select one now?".
    void offerProgramSettings(const QString& question);

    // Conveniences over ask().
    void showError(const QString& text) { ask(Icon::Error, text, Ok); }
    void showWarning(const QString& text) { ask(Icon::Warning, text, Ok); }
    void showInformation(const QString& text) { ask(Icon::Information, text, Ok); }
    bool confirm(const QString& text) { return ask(Icon::Confirmation, text, Yes | No) == Yes; }
};

// The platform in use; there is always one once the program or a test has started.
Platform& platform();
// Installs a platform (not owned); returns the previous one.
Platform* setPlatform(Platform* instance);

// Installs what opens the Preferences window (the program's one preferences
// window installs itself); an empty function removes it.
void setPreferencesOpener(std::function<void(Platform::PreferencesPage)> opener);

// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { platform().setBusy(true); }
    ~BusyCursor() { platform().setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Today's date by the platform clock.
inline QDate CurrentDate() {
    return platform().today();
}
