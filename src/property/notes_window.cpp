/*
 * Shows the unit cursor's Notes field each time the window appears. When the window closes by any
 * route, the typed text goes back into the cursor row; nothing is posted here.
 */
#include "property/notes_window.h"

#include "data/table_cursor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNotes::TfrmNotes(TableCursor& units, QWidget* parent) : QDialog(parent), m_units(units) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Notes"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("memNotes"));
    auto* btnClose = new QPushButton(QStringLiteral("  &Close  "), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notes, 1);
    layout->addLayout(buttons);
    resize(380, 260);
}

void TfrmNotes::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_notes->setPlainText(m_units.fieldValue(QStringLiteral("Notes")).toString());
    m_notes->setFocus();
}

// QDialog sends accept, reject and Escape through done, so every way of closing keeps the text.
// The field is written only while the cursor is not browsing and the text actually changed.
void TfrmNotes::done(int result) {
    const QString typed = m_notes->toPlainText();
    if (m_units.state() != TableCursor::State::Browse &&
        typed != m_units.fieldValue(QStringLiteral("Notes")).toString())
        m_units.setField(QStringLiteral("Notes"), typed);
    QDialog::done(result);
}
