/*
 * Records what the program shows, launches and opens, and answers it from a test's script.
 * Questions and modal windows are consumed in the order they were scripted, and anything
 * unscripted calls QTest::qFail on the running test. The three file dialogs draw from one shared
 * queue of paths and give an empty string once it runs dry.
 */
#include "support/scripted_platform.h"

#include <QDialog>
#include <QTest>

namespace {
// A 250-character question is cut to 200 characters plus "...", 203 in all.
QString shortened(const QString& text) {
    return text.size() > 200 ? text.left(200) + QStringLiteral("...") : text;
}
} // namespace

void ScriptedPlatform::expectQuestion(const QString& textPart, Button answer) {
    m_questions.append({textPart, answer});
}

void ScriptedPlatform::expectModal(std::function<int(QDialog*)> handler) {
    m_modals.append(std::move(handler));
}

QStringList ScriptedPlatform::unusedScript() const {
    QStringList unused;
    for (const Expected& expected : m_questions)
        unused << QStringLiteral("question: ") + expected.textPart;
    if (!m_modals.isEmpty())
        unused << QStringLiteral("%1 modal window(s)").arg(m_modals.size());
    return unused;
}

QStringList ScriptedPlatform::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

// Only the records are cleared; the script, queued paths, clipboard, busy depth and success flags
// remain.
void ScriptedPlatform::clearRecords() {
    messages.clear();
    launches.clear();
    openedDocuments.clear();
    soundsPlayed = 0;
}

Platform::Button ScriptedPlatform::ask(Icon icon, const QString& text, int buttons) {
    messages.append({icon, text, buttons});
    // A message offering none of Yes, No, Cancel or Abort is recorded and answered Ok without
    // consuming the script.
    const bool question = (buttons & (Yes | No | Cancel | Abort)) != 0;
    if (!question)
        return Ok;
    // Only the head of the script is matched, by substring, so a question matching a later entry
    // fails; a failed question consumes nothing and gets Cancel if offered, else No.
    if (m_questions.isEmpty() || !text.contains(m_questions.first().textPart)) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + shortened(text)), __FILE__,
                     __LINE__);
        return (buttons & Cancel) ? Cancel : No;
    }
    return m_questions.takeFirst().answer;
}

QString ScriptedPlatform::openFileName(const QString&, const QString&, const QString&) {
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedPlatform::saveFileName(const QString&, const QString&, const QString&) {
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedPlatform::existingDirectory(const QString&, const QString&) {
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

int ScriptedPlatform::showModal(QDialog* dialog) {
    if (m_modals.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected window: ") + dialog->objectName() +
                                QLatin1Char(' ') + dialog->windowTitle()),
                     __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    auto handler = m_modals.takeFirst();
    // The dialog is shown and events are processed before the handler runs, so the handler acts on
    // a visible window; setResult also stores the result on the dialog.
    dialog->show();
    QCoreApplication::processEvents();
    const int result = handler(dialog);
    dialog->hide();
    dialog->setResult(result);
    return result;
}

bool ScriptedPlatform::launch(const QString& program, const QString& argument) {
    launches.append({program, argument});
    return launchSucceeds;
}

bool ScriptedPlatform::openDocument(const QUrl& url) {
    openedDocuments.append(url);
    return openDocumentSucceeds;
}
