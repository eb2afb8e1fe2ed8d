/*
 * Builds the five line edits of a postal address, lays them out as three form rows and ties them
 * to their record fields. The constructor creates and sizes every edit, and addRows and bind only
 * place or bind the edits it stored. Each edit's object name and its binding use the same field
 * name: the two line fields passed in, and City, State and Zip fixed.
 */
#include "common/widgets/address_block.h"

#include "common/widgets/field_binding.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Room for the sample text inside the field's frame and margins.
int widthFor(const QLineEdit* edit, const QString& sample) {
    // The 16 pixels cover the frame and margins around the sample text's width.
    return edit->fontMetrics().horizontalAdvance(sample) + 16;
}

} // namespace

AddressBlock::AddressBlock(QWidget* parent, const QString& line1Field, const QString& line2Field)
    : m_parent(parent), m_line1Field(line1Field), m_line2Field(line2Field) {
    m_line1 = addField(line1Field);
    m_line2 = addField(line2Field);
    m_city = addField(QStringLiteral("City"));
    m_state = addField(QStringLiteral("State"));
    m_zip = addField(QStringLiteral("Zip"));
    m_city->setMinimumWidth(widthFor(m_city, QStringLiteral("Springfield Heights")));
    m_state->setFixedWidth(widthFor(m_state, QStringLiteral("WWW")));
    m_zip->setFixedWidth(widthFor(m_zip, QStringLiteral("00000-0000")));
}

QLineEdit* AddressBlock::addField(const QString& field) {
    auto* edit = new QLineEdit(m_parent);
    edit->setObjectName(QStringLiteral("txt") + field);
    return edit;
}

void AddressBlock::addRows(QFormLayout* form) const {
    form->addRow(QStringLiteral("Address"), m_line1);
    form->addRow(QStringLiteral("Line 2"), m_line2);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(m_city, 1);
    cityRow->addWidget(new QLabel(QStringLiteral("State"), m_parent));
    cityRow->addWidget(m_state);
    cityRow->addWidget(new QLabel(QStringLiteral("Zip"), m_parent));
    cityRow->addWidget(m_zip);
    form->addRow(QStringLiteral("City"), cityRow);
}

void AddressBlock::bind(FieldBinding& binding) const {
    binding.add(m_line1, m_line1Field);
    binding.add(m_line2, m_line2Field);
    binding.add(m_city, QStringLiteral("City"));
    binding.add(m_state, QStringLiteral("State"));
    binding.add(m_zip, QStringLiteral("Zip"));
}
