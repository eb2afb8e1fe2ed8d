/*
 * Builds the "General" group's form rows for the name, phone and address fields and binds them to
 * the Name, PhoneNumber and address fields. Further rows added with addRow go below the address.
 */
#include "property/general_pane.h"

#include "common/widgets/address_block.h"
#include "common/widgets/field_binding.h"

#include <QFormLayout>
#include <QLineEdit>

GeneralPane::GeneralPane(const QString& nameLabel, QWidget* parent)
    : QGroupBox(QStringLiteral("General"), parent), m_form(new QFormLayout(this)) {
    m_name = addEdit(QStringLiteral("txtName"));
    m_phone = addEdit(QStringLiteral("txtPhoneNumber"));
    // The address block adds its own rows and bindings for the two address fields.
    m_address =
        std::make_unique<AddressBlock>(this, QStringLiteral("AddressLine1"), QStringLiteral("AddressLine2"));

    m_form->addRow(nameLabel, m_name);
    m_form->addRow(QStringLiteral("Phone Number"), m_phone);
    m_address->addRows(m_form);
}

// Defined here, where AddressBlock is complete, so the unique_ptr can delete it.
GeneralPane::~GeneralPane() = default;

QLineEdit* GeneralPane::addEdit(const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    return edit;
}

void GeneralPane::bind(FieldBinding& binding) const {
    binding.add(m_name, QStringLiteral("Name"));
    binding.add(m_phone, QStringLiteral("PhoneNumber"));
    m_address->bind(binding);
}

void GeneralPane::addRow(const QString& label, QLayout* row) {
    m_form->addRow(label, row);
}
