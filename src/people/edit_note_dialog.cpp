/*
 * Edits one tenant note through a table cursor that the caller owns. setNote fills the fields and
 * remembers the note id, and OK hands the fields to TenantNotes::writeNote. The flag m_saved is
 * set only after that write succeeds. On a failed write the cursor's pending changes are cancelled
 * and the window stays open.
 */
#include "people/edit_note_dialog.h"

#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "data/db_error.h"
#include "data/table_cursor.h"
#include "people/tenant_notes.h"
#include "platform/platform.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditNote::TfrmEditNote(TableCursor& notes, QWidget* parent) : QDialog(parent), m_notes(notes) {
    setObjectName(QStringLiteral("frmEditNote"));
    setWindowTitle(QStringLiteral("Edit Note"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    dtpDate = new DateField(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    txtSubject = new QLineEdit(this);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    txtDetails = new QPlainTextEdit(this);
    txtDetails->setObjectName(QStringLiteral("txtDetails"));
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditNote::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date"), dtpDate);
    form->addRow(QStringLiteral("Subject"), txtSubject);
    form->addRow(QStringLiteral("Details"), txtDetails);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(440, 300);
}

void TfrmEditNote::setNote(qint64 noteId, const QDate& date, const QString& subject, const QString& details) {
    m_noteId = noteId;
    // An invalid date, such as a default QDate for a new note, shows today instead.
    dtpDate->setDate(date.isValid() ? date : CurrentDate());
    txtSubject->setText(subject);
    txtDetails->setPlainText(details);
}

void TfrmEditNote::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base handler, so the date field is focused each time the window
    // appears.
    dtpDate->setFocus();
}

void TfrmEditNote::btnOKClick() {
    // When the write fails the cursor's buffer is dropped and OK returns without closing the
    // window.
    if (!DbAction::run(
            [&] {
                TenantNotes::writeNote(m_notes, m_noteId, dtpDate->date(), txtSubject->text(),
                                       txtDetails->toPlainText());
            },
            [&] { m_notes.cancel(); }))
        return;
    // Set before accept so the caller can read it once the window has closed.
    m_saved = true;
    accept();
}
