/*
 * Builds a page from a Captions record: the input group on top, the history group that takes the
 * spare height, and a button row. The captions are kept so that showTenantName can switch between
 * plain and tenant titles. Subclasses fill the row through the protected add methods, which keep
 * the row's trailing stretch last.
 */
#include "common/widgets/record_page.h"

#include "common/widgets/button_caption.h"
#include "common/widgets/collapsible_input_group.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

RecordPage::RecordPage(const Captions& captions, QWidget* parent) : QWidget(parent), m_captions(captions) {
    m_inputGroup = new CollapsibleInputGroup(captions.groupName, captions.groupTitle, captions.hintNoun,
                                             captions.fullHeight, this);

    m_historyGroup = new QGroupBox(captions.historyTitle, this);
    // The object name is "grp" plus the history title without spaces; e.g. "Notes History" gives
    // "grpNotesHistory".
    m_historyGroup->setObjectName(QStringLiteral("grp") +
                                  QString(captions.historyTitle).remove(QLatin1Char(' ')));
    m_historyLayout = new QVBoxLayout(m_historyGroup);

    m_newButton = new QPushButton(QStringLiteral("New"), this);
    m_newButton->setObjectName(captions.newButtonName);
    // The New button is handed to the input group and is not put into the button row by this
    // constructor.
    m_inputGroup->setNewButton(m_newButton);
    m_buttonRow = new QHBoxLayout;
    // This stretch stays the last item, because addToButtonRow inserts before it, so buttons line
    // up from the left in the order they are added.
    m_buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_inputGroup);
    // Stretch factor 1 gives the history group all the extra height.
    layout->addWidget(m_historyGroup, 1);
    layout->addLayout(m_buttonRow);
}

QVBoxLayout* RecordPage::inputLayout() const {
    return m_inputGroup->inputLayout();
}

QWidget* RecordPage::firstInput() const {
    return m_inputGroup->firstInput();
}

void RecordPage::showTenantName(const QString& name) {
    // An empty name brings back the plain titles kept in m_captions; otherwise the lead is put
    // before the name, e.g. "New note on " and "X" give "New note on X".
    m_inputGroup->setTitle(name.isEmpty() ? m_captions.groupTitle : m_captions.inputLead + name);
    m_historyGroup->setTitle(name.isEmpty() ? m_captions.historyTitle : m_captions.historyLead + name);
}

void RecordPage::setFirstInput(QWidget* input) {
    m_inputGroup->setFirstInput(input);
}

void RecordPage::addToButtonRow(QPushButton* button) {
    // The row may be narrower than the buttons' preferred widths, never than their captions.
    keepCaptionWhole(button);
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
}

QPushButton* RecordPage::addRowButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    addToButtonRow(button);
    return button;
}

QPushButton* RecordPage::addPendingButton(const QString& caption, const QString& objectName) {
    QPushButton* button = addRowButton(caption, objectName);
    button->setEnabled(false);
    return button;
}
