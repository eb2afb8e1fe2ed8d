#pragma once

#include <QGroupBox>

#include <memory>

class AddressBlock;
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
    ~GeneralPane() override;

    void bind(FieldBinding& binding) const;
    void addRow(const QString& label, QLayout* row);
    QLineEdit* nameEdit() const { return m_name; }

private:
    QLineEdit* addEdit(const QString& objectName);

    QFormLayout* m_form;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    std::unique_ptr<AddressBlock> m_address;
};
