#pragma once

class FieldBinding;
class QFormLayout;
class QLineEdit;
class QWidget;

// The manager's own data as the landlord window and the setup wizard ask for
// it: first, middle and last name, phone number and the address, each field
// named "txt" + its Landlord field name.
namespace ManagerFields {

// Adds the rows to the form and binds their fields; returns the first-name field.
QLineEdit* addRows(QFormLayout* form, QWidget* parent, FieldBinding& binding);

} // namespace ManagerFields
