/*
 * Declares a window-free platform. Its file dialogs return empty strings, modal windows and
 * launches report failure, the clipboard is a string in memory, and asked texts are logged for
 * inspection.
 */
#pragma once

#include "platform/platform.h"

// The platform of programs without windows (marvane-cli): messages go to
// standard error, questions take their default answer, the clock is the
// system's unless fixed.
class HeadlessPlatform : public Platform {
public:
    Button ask(Icon icon, const QString& text, int buttons) override;
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
    int showModal(QDialog*) override { return 0; }
    bool launch(const QString&, const QString&) override { return false; }
    bool openDocument(const QUrl&) override { return false; }
    QDate today() const override;
    QDateTime now() const override;
    bool loadSound(const QString&) override { return true; }
    void playSound() override {}
    void setBusy(bool) override {}
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() const override { return m_clipboard; }
    // Same text as TExternalProgram::NotFound, so callers treat it as no program found.
    QString findProgramFor(const QString&) override { return QStringLiteral("Not Found"); }

    // A valid date fixes today() and the date part of now(); an invalid QDate returns both to the
    // system clock.
    void setToday(const QDate& date) { m_today = date; }
    // Every text passed to ask, oldest first.
    const QStringList& messages() const { return m_messages; }

private:
    QDate m_today;
    QString m_clipboard;
    QStringList m_messages;
};
