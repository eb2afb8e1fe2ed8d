#pragma once

#include <QGroupBox>

class FieldBinding;
class QFormLayout;
class QLayout;
class QLineEdit;

// The "General" group of the property and unit dialogs: name, phone and
// address fields. The property dialog adds its owner row below them.
class GeneralPane : public QGroupBox {
    Q_OBJECT
public:
    GeneralPane(const QString& nameLabel, QWidget* parent = nullptr);

    void bind(FieldBinding& binding) const;
    void addRow(const QString& label, QLayout* row);
    QLineEdit* nameEdit() const { return m_name; }

private:
    QLineEdit* addEdit(const QString& objectName);

    QFormLayout* m_form;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    QLineEdit* m_city;
    QLineEdit* m_state;
    QLineEdit* m_zip;
};
