/*
 * Base of the person windows. Fields are added by table field name into one FieldBinding, and
 * buildButtonRow creates OK and Cancel. EnableOK keeps OK enabled only while FirstName and
 * LastName both hold text. OK runs the derived writeRecord through DbAction, which calls
 * cancelWrite on failure; on success the dialog is marked saved, switches to Edit mode and is
 * accepted. A derived window must add a FirstName field before it is shown, since showEvent
 * focuses it.
 */
#include "people/person_dialog.h"

#include "common/widgets/address_block.h"
#include "common/widgets/db_action.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PersonDialog::PersonDialog(const QString& objectName, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QLineEdit* PersonDialog::addField(const QString& field, const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    m_binding.add(edit, field);
    // The first-name edit is kept for focus; only the two name edits re-check OK on every change.
    if (field == QLatin1String("FirstName"))
        m_firstName = edit;
    if (field == QLatin1String("FirstName") || field == QLatin1String("LastName"))
        connect(edit, &QLineEdit::textChanged, this, &PersonDialog::EnableOK);
    return edit;
}

void PersonDialog::addAddressRows(QFormLayout* form, const QString& line1Field, const QString& line2Field) {
    const AddressBlock address(this, line1Field, line2Field);
    address.addRows(form);
    address.bind(m_binding);
}

QHBoxLayout* PersonDialog::buildButtonRow() {
    m_btnOK = new QPushButton(QStringLiteral("&OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnOK, &QPushButton::clicked, this, &PersonDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &PersonDialog::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    auto* required = new QLabel(QStringLiteral("* Required Fields"), this);
    required->setObjectName(QStringLiteral("lblRequired"));
    buttons->addWidget(required);
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(btnCancel);
    // EnableOK does nothing until m_btnOK exists, so this call sets OK's state for fields added
    // before the button row.
    EnableOK();
    return buttons;
}

void PersonDialog::setFieldText(const QString& field, const QString& text) {
    m_binding.setValue(field, text);
}

QString PersonDialog::fieldText(const QString& field) const {
    return m_binding.value(field).toString();
}

void PersonDialog::clearFields() {
    m_binding.clear();
}

void PersonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Re-checked on show because fields may have been filled after the button row was built.
    EnableOK();
    m_firstName->setFocus();
    // Selecting the first name lets typing replace it at once.
    m_firstName->selectAll();
}

void PersonDialog::EnableOK() {
    if (m_btnOK)
        m_btnOK->setEnabled(!fieldText(QStringLiteral("FirstName")).isEmpty() &&
                            !fieldText(QStringLiteral("LastName")).isEmpty());
}

void PersonDialog::btnOKClick() {
    // Returns without writing while either name is empty.
    if (!m_btnOK->isEnabled())
        return;
    // On a failed write the dialog stays open with saved unchanged, after cancelWrite has dropped
    // the buffer.
    if (!DbAction::run([this] { writeRecord(); }, [this] { cancelWrite(); }))
        return;
    m_saved = true;
    // After a save, showing the same dialog again edits the row it wrote instead of entering
    // another.
    m_mode = Mode::Edit;
    accept();
}

void PersonDialog::btnCancelClick() {
    // Cancel marks the dialog not saved, even after an earlier successful OK on the same dialog.
    m_saved = false;
    reject();
}
