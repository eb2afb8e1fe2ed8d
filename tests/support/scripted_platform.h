#pragma once

#include "platform/platform.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

class QDialog;

// The platform of the tests. It records every message text, answers questions
// from a script (a question the script does not expect fails the running
// test), runs modal windows through scripted handlers, records launches and
// opened documents, and has a fixed clock.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        Icon icon;
        QString text;
        int buttons;
    };
    struct Launch {
        QString program;
        QString argument;
    };

    // Answers the next question whose text contains `textPart` with `answer`.
    void expectQuestion(const QString& textPart, Button answer);
    // Handles the next modal window; the handler acts inside it and returns
    // the result (QDialog::Accepted or Rejected). Unscripted windows fail the test.
    void expectModal(std::function<int(QDialog*)> handler);
    void queueFileName(const QString& path) { m_fileNames << path; }

    // True when every scripted answer and window has been used.
    bool scriptDone() const { return m_questions.isEmpty() && m_modals.isEmpty(); }
    QStringList unusedScript() const;

    QList<Message> messages;
    QList<Launch> launches;
    QList<QUrl> openedDocuments;
    bool launchSucceeds = true;
    bool openDocumentSucceeds = true;
    bool soundLoads = true;
    int soundsPlayed = 0;
    QDate fixedToday = QDate(2005, 6, 15);
    QString programFound = QStringLiteral("Not Found");

    QStringList messageTexts() const;
    void clearRecords();

    Button ask(Icon icon, const QString& text, int buttons) override;
    QString openFileName(const QString&, const QString&, const QString&) override;
    QString saveFileName(const QString&, const QString&, const QString&) override;
    QString existingDirectory(const QString&, const QString&) override;
    int showModal(QDialog* dialog) override;
    bool launch(const QString& program, const QString& argument) override;
    bool openDocument(const QUrl& url) override;
    QDate today() const override { return fixedToday; }
    QDateTime now() const override { return QDateTime(fixedToday, QTime(12, 0)); }
    bool loadSound(const QString&) override { return soundLoads; }
    void playSound() override { ++soundsPlayed; }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() const override { return m_clipboard; }
    QString findProgramFor(const QString&) override { return programFound; }

    int busyDepth = 0;

private:
    struct Expected {
        QString textPart;
        Button answer;
    };
    QList<Expected> m_questions;
    QList<std::function<int(QDialog*)>> m_modals;
    QStringList m_fileNames;
    QString m_clipboard;
};
