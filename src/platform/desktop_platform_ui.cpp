/*
 * Implements the Platform interface with Qt Widgets. Message boxes, file dialogs and modal windows
 * are parented to the active window, programs and documents start through QProcess and
 * QDesktopServices, and the clipboard and clock come straight from Qt. The object keeps two pieces
 * of state: the sound that loadSound prepares for playSound, and a depth counter that lets nested
 * setBusy calls share one wait cursor.
 */
#include "platform/desktop_platform_ui.h"
#include "platform/program_lookup.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>

DesktopPlatform::DesktopPlatform() = default;
DesktopPlatform::~DesktopPlatform() = default;

Platform::Button DesktopPlatform::ask(Icon icon, const QString& text, int buttons) {
    QMessageBox box(QApplication::activeWindow());
    switch (icon) {
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warning"));
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case Icon::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirm"));
        break;
    }
    QString shown = text;
    // Windows and old Mac line ends both become "\n". CRLF is replaced first, because replacing
    // lone CR first would turn each CRLF into two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    QMessageBox::StandardButtons standard;
    if (buttons & Yes)
        standard |= QMessageBox::Yes;
    if (buttons & No)
        standard |= QMessageBox::No;
    if (buttons & Ok)
        standard |= QMessageBox::Ok;
    if (buttons & Cancel)
        standard |= QMessageBox::Cancel;
    if (buttons & Abort)
        standard |= QMessageBox::Abort;
    // An empty or unrecognised button mask still gets a single Ok, so the box can always be
    // closed.
    if (!standard)
        standard = QMessageBox::Ok;
    box.setStandardButtons(standard);
    // Pops one override cursor, so the box is not shown under a wait cursor set by setBusy.
    QApplication::restoreOverrideCursor();
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Cancel:
        return Cancel;
    case QMessageBox::Abort:
        return Abort;
    default:
        // Reached for Ok or any other close of the box. Ok is returned when Ok was asked for or
        // when only the fallback Ok was shown. Otherwise No is preferred over Cancel, so Yes|No
        // closed without a choice gives No.
        return (buttons & Ok) || !(buttons & (Yes | No | Cancel | Abort)) ? Ok
                                                                          : ((buttons & No) ? No : Cancel);
    }
}

QString DesktopPlatform::openFileName(const QString& caption, const QString& directory,
                                      const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, directory, filter);
}

QString DesktopPlatform::saveFileName(const QString& caption, const QString& path, const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, path, filter);
}

QString DesktopPlatform::existingDirectory(const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, directory);
}

int DesktopPlatform::showModal(QDialog* dialog) {
    return dialog->exec();
}

bool DesktopPlatform::launch(const QString& program, const QString& argument) {
    QString path = argument;
    // startDetached passes the argument without a shell, so one pair of surrounding double quotes
    // is stripped: "\"/tmp/a b.txt\"" becomes /tmp/a b.txt. The size check keeps a lone quote from
    // counting as a pair.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return QProcess::startDetached(program, {path});
}

bool DesktopPlatform::openDocument(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QDate DesktopPlatform::today() const {
    return QDate::currentDate();
}

QDateTime DesktopPlatform::now() const {
    return QDateTime::currentDateTime();
}

bool DesktopPlatform::loadSound(const QString& file) {
    // Only a missing file fails; the QSoundEffect source is not checked here, so a present but
    // unplayable file still returns true.
    if (!QFileInfo::exists(file))
        return false;
    // Replaces and destroys any previously loaded effect.
    m_sound = std::make_unique<QSoundEffect>();
    m_sound->setSource(QUrl::fromLocalFile(file));
    return true;
}

void DesktopPlatform::playSound() {
    if (m_sound)
        m_sound->play();
}

void DesktopPlatform::setBusy(bool busy) {
    if (busy) {
        // Only the first nested busy call sets the wait cursor. For example, true, true, false
        // keeps the wait cursor until the second false.
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busyDepth > 0) {
        if (--m_busyDepth == 0)
            QApplication::restoreOverrideCursor();
    }
}

void DesktopPlatform::setClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString DesktopPlatform::clipboardText() const {
    return QApplication::clipboard()->text();
}

QString DesktopPlatform::findProgramFor(const QString& extension) {
    return findProgramThroughAssociations(extension);
}
