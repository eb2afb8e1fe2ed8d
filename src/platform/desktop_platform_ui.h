/*
 * Declares the Qt Widgets platform, which owns at most one loaded sound effect and counts nested
 * busy requests so that only the outermost pair changes the cursor.
 */
#pragma once

#include "platform/platform.h"

#include <memory>

class QSoundEffect;

// The platform of the desktop program, on Qt Widgets.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    Button ask(Icon icon, const QString& text, int buttons) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter) override;
    QString existingDirectory(const QString& caption, const QString& directory) override;
    int showModal(QDialog* dialog) override;
    bool launch(const QString& program, const QString& argument) override;
    bool openDocument(const QUrl& url) override;
    QDate today() const override;
    QDateTime now() const override;
    bool loadSound(const QString& file) override;
    void playSound() override;
    void setBusy(bool busy) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() const override;
    QString findProgramFor(const QString& extension) override;

private:
    // Null until loadSound finds the file; each later successful load replaces it.
    std::unique_ptr<QSoundEffect> m_sound;
    // Number of setBusy(true) calls not yet matched by setBusy(false); never negative.
    int m_busyDepth = 0;
};
