#pragma once

#include <QString>

class FieldBinding;
class QFormLayout;
class QLineEdit;
class QWidget;

// The postal address of a form, built the same way in every window: the rows
// "Address" and "Line 2", then one "City" row with the city, "State" and
// "Zip", each field wide enough for the usual values ("Springfield", "WA",
// "98101-1234"). The fields are named "txt" + their table field name.
class AddressBlock {
public:
    // line1Field / line2Field: "AddressLine1" and "AddressLine2" (tenants,
    // properties, units) or "Address1" and "Address2" (landlords).
    AddressBlock(QWidget* parent, const QString& line1Field, const QString& line2Field);

    // Adds the three rows to the form.
    void addRows(QFormLayout* form) const;
    // Binds the five fields to the record under their field names.
    void bind(FieldBinding& binding) const;

private:
    QLineEdit* addField(const QString& field);

    QWidget* m_parent;
    QString m_line1Field;
    QString m_line2Field;
    QLineEdit* m_line1;
    QLineEdit* m_line2;
    QLineEdit* m_city;
    QLineEdit* m_state;
    QLineEdit* m_zip;
};
