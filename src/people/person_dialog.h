#pragma once

#include "common/widgets/field_binding.h"

#include <QDialog>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// What the tenant and owner windows share: a person's text fields by their
// table field names, "&OK" enabled only while both the first and the last
// name hold text, the focus on the first name when shown, and the OK/Cancel
// row. A derived window builds its layout with addField() and writes its
// record in writeRecord().
class PersonDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    void setFieldText(const QString& field, const QString& text);
    QString fieldText(const QString& field) const;
    void clearFields();

    bool saved() const { return m_saved; }

protected:
    PersonDialog(const QString& objectName, const QString& title, QWidget* parent);

    // A line edit for a table field; the two names decide whether OK is enabled.
    QLineEdit* addField(const QString& field, const QString& objectName);
    // The address rows ("Address", "Line 2", "City" with State and Zip) for
    // the two address line fields of the table.
    void addAddressRows(QFormLayout* form, const QString& line1Field, const QString& line2Field);
    // Every field of the window, by its table field name.
    const FieldBinding& binding() const { return m_binding; }
    // "* Required Fields", "&OK" and "&Cancel".
    QHBoxLayout* buildButtonRow();
    void EnableOK();

    // Writes the record through the window's table cursor; raises DbError.
    virtual void writeRecord() = 0;
    // Drops what a failed writeRecord() left in the cursor's buffer.
    virtual void cancelWrite() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
    void btnCancelClick();

    Mode m_mode = Mode::New;
    bool m_saved = false;
    FieldBinding m_binding;
    QLineEdit* m_firstName = nullptr;
    QPushButton* m_btnOK = nullptr;
};
