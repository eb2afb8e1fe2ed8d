/*
 * Lays out a two-row form, a contract label and a read-only text box, and showRecord replaces both
 * values at once.
 */
#include "accounts/record_details_pane.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

RecordDetailsPane::RecordDetailsPane(const QString& textCaption, const QString& contractName,
                                     const QString& textName, QWidget* parent)
    : QWidget(parent) {
    m_contract = new QLabel(this);
    m_contract->setObjectName(contractName);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(textName);
    m_text->setReadOnly(true);
    // The height fits two text lines plus 10 pixels; longer text must be scrolled inside the box.
    m_text->setFixedHeight(2 * m_text->fontMetrics().lineSpacing() + 10);
    auto* layout = new QFormLayout(this);
    // No outer margins, so the form's edges are the pane's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(QStringLiteral("For Contract"), m_contract);
    layout->addRow(textCaption, m_text);
}

void RecordDetailsPane::showRecord(const QString& contractDateRange, const QString& text) {
    m_contract->setText(contractDateRange);
    m_text->setPlainText(text);
}
