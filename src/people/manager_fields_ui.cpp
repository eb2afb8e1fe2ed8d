/*
 * Adds to a form the manager's name and phone rows and the address rows, with every edit bound to
 * its field through the given FieldBinding. The four text rows are QLineEdits named "txt" + field;
 * the address rows come from an AddressBlock over Address1 and Address2.
 */
#include "people/manager_fields_ui.h"

#include "common/widgets/address_block.h"
#include "common/widgets/field_binding.h"

#include <QFormLayout>
#include <QLineEdit>

namespace ManagerFields {

QLineEdit* addRows(QFormLayout* form, QWidget* parent, FieldBinding& binding) {
    QLineEdit* firstName = nullptr;
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("First Name"), QStringLiteral("FirstName")},
        {QStringLiteral("Middle Name"), QStringLiteral("MiddleName")},
        {QStringLiteral("Last Name"), QStringLiteral("LastName")},
        {QStringLiteral("Phone Number"), QStringLiteral("PhoneNumber")}};
    for (const auto& [caption, field] : rows) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("txt") + field);
        binding.add(edit, field);
        form->addRow(caption, edit);
        // Only the first edit created, First Name, is kept for the return value.
        if (!firstName)
            firstName = edit;
    }
    const AddressBlock address(parent, QStringLiteral("Address1"), QStringLiteral("Address2"));
    address.addRows(form);
    address.bind(binding);
    return firstName;
}

} // namespace ManagerFields
