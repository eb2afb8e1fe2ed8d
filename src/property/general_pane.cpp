#include "property/general_pane.h"

#include "property/field_binding_ui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

GeneralPane::GeneralPane(const QString& nameLabel, QWidget* parent)
    : QGroupBox(QStringLiteral("General"), parent), m_form(new QFormLayout(this)) {
    m_name = addEdit(QStringLiteral("txtName"));
    m_phone = addEdit(QStringLiteral("txtPhoneNumber"));
    m_address1 = addEdit(QStringLiteral("txtAddressLine1"));
    m_address2 = addEdit(QStringLiteral("txtAddressLine2"));
    m_city = addEdit(QStringLiteral("txtCity"));
    m_state = addEdit(QStringLiteral("txtState"));
    m_zip = addEdit(QStringLiteral("txtZip"));
    m_state->setMaximumWidth(50);
    m_zip->setMaximumWidth(90);

    m_form->addRow(nameLabel, m_name);
    m_form->addRow(QStringLiteral("Phone Number"), m_phone);
    m_form->addRow(QStringLiteral("Address"), m_address1);
    m_form->addRow(QStringLiteral("Line 2"), m_address2);
    m_form->addRow(QStringLiteral("City"), m_city);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_state);
    stateRow->addSpacing(12);
    stateRow->addWidget(new QLabel(QStringLiteral("Zip"), this));
    stateRow->addWidget(m_zip);
    stateRow->addStretch();
    m_form->addRow(QStringLiteral("State"), stateRow);
}

QLineEdit* GeneralPane::addEdit(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

void GeneralPane::bind(FieldBinding& binding) const {
    binding.add(m_name, QStringLiteral("Name"));
    binding.add(m_phone, QStringLiteral("PhoneNumber"));
    binding.add(m_address1, QStringLiteral("AddressLine1"));
    binding.add(m_address2, QStringLiteral("AddressLine2"));
    binding.add(m_city, QStringLiteral("City"));
    binding.add(m_state, QStringLiteral("State"));
    binding.add(m_zip, QStringLiteral("Zip"));
}

void GeneralPane::addRow(const QString& label, QLayout* row) {
    m_form->addRow(label, row);
}
