#include "people/person_dialog.h"

#include "data/db_error.h"
#include "platform/platform.h"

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
    m_fields.insert(field, edit);
    if (field == QLatin1String("FirstName") || field == QLatin1String("LastName"))
        connect(edit, &QLineEdit::textChanged, this, &PersonDialog::EnableOK);
    return edit;
}

QHBoxLayout* PersonDialog::addCityStateZip(int stateWidth) {
    auto* row = new QHBoxLayout;
    row->addWidget(addField(QStringLiteral("City"), QStringLiteral("txtCity")), 3);
    row->addWidget(new QLabel(QStringLiteral("State"), this));
    QLineEdit* state = addField(QStringLiteral("State"), QStringLiteral("txtState"));
    state->setMaximumWidth(stateWidth);
    row->addWidget(state);
    row->addWidget(new QLabel(QStringLiteral("Zip"), this));
    QLineEdit* zip = addField(QStringLiteral("Zip"), QStringLiteral("txtZip"));
    zip->setMaximumWidth(90);
    row->addWidget(zip);
    return row;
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
    EnableOK();
    return buttons;
}

void PersonDialog::setFieldText(const QString& field, const QString& text) {
    if (QLineEdit* edit = m_fields.value(field))
        edit->setText(text);
}

QString PersonDialog::fieldText(const QString& field) const {
    QLineEdit* edit = m_fields.value(field);
    return edit ? edit->text() : QString();
}

void PersonDialog::clearFields() {
    for (QLineEdit* edit : std::as_const(m_fields))
        edit->clear();
}

void PersonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EnableOK();
    QLineEdit* first = m_fields.value(QStringLiteral("FirstName"));
    first->setFocus();
    first->selectAll();
}

void PersonDialog::EnableOK() {
    if (m_btnOK)
        m_btnOK->setEnabled(!fieldText(QStringLiteral("FirstName")).isEmpty() &&
                            !fieldText(QStringLiteral("LastName")).isEmpty());
}

void PersonDialog::btnOKClick() {
    if (!m_btnOK->isEnabled())
        return;
    try {
        writeRecord();
    } catch (const DbError& failure) {
        cancelWrite();
        platform().showError(failure.message());
        return;
    }
    m_saved = true;
    m_mode = Mode::Edit;
    accept();
}

void PersonDialog::btnCancelClick() {
    m_saved = false;
    reject();
}
