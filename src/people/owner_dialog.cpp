#include "people/owner_dialog.h"

#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/platform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

const QStringList TfrmOwner::TextFields = {QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                           QStringLiteral("LastName"),  QStringLiteral("PhoneNumber"),
                                           QStringLiteral("Address1"),  QStringLiteral("Address2"),
                                           QStringLiteral("City"),      QStringLiteral("State"),
                                           QStringLiteral("Zip"),       QStringLiteral("EMail")};

TfrmOwner::TfrmOwner(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmOwner"));
    setWindowTitle(QStringLiteral("Owner"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    EnableOK();
}

QLineEdit* TfrmOwner::addField(const QString& field, const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    m_fields.insert(field, edit);
    // The middle name and the e-mail address do not decide whether the owner can be saved.
    if (field != QLatin1String("MiddleName") && field != QLatin1String("EMail"))
        connect(edit, &QLineEdit::textChanged, this, &TfrmOwner::EnableOK);
    return edit;
}

void TfrmOwner::buildLayout() {
    auto* names = new QGroupBox(QStringLiteral("Owner Name"), this);
    auto* nameForm = new QFormLayout(names);
    nameForm->addRow(QStringLiteral("* First Name"),
                     addField(QStringLiteral("FirstName"), QStringLiteral("txtFirstName")));
    nameForm->addRow(QStringLiteral("Middle Name"),
                     addField(QStringLiteral("MiddleName"), QStringLiteral("txtMiddleName")));
    nameForm->addRow(QStringLiteral("* Last Name"),
                     addField(QStringLiteral("LastName"), QStringLiteral("txtLastName")));

    auto* address = new QGroupBox(QStringLiteral("Owner Address"), this);
    auto* addressForm = new QFormLayout(address);
    addressForm->addRow(QStringLiteral("Phone Number"),
                        addField(QStringLiteral("PhoneNumber"), QStringLiteral("txtPhoneNumber")));
    addressForm->addRow(QStringLiteral("Address"),
                        addField(QStringLiteral("Address1"), QStringLiteral("txtAddress1")));
    addressForm->addRow(QStringLiteral("Line 2"),
                        addField(QStringLiteral("Address2"), QStringLiteral("txtAddress2")));
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(addField(QStringLiteral("City"), QStringLiteral("txtCity")), 3);
    cityRow->addWidget(new QLabel(QStringLiteral("State"), this));
    QLineEdit* state = addField(QStringLiteral("State"), QStringLiteral("txtState"));
    state->setMaximumWidth(50);
    cityRow->addWidget(state);
    cityRow->addWidget(new QLabel(QStringLiteral("Zip"), this));
    QLineEdit* zip = addField(QStringLiteral("Zip"), QStringLiteral("txtZip"));
    zip->setMaximumWidth(90);
    cityRow->addWidget(zip);
    addressForm->addRow(QStringLiteral("City"), cityRow);
    addressForm->addRow(QStringLiteral("E-mail address"),
                        addField(QStringLiteral("EMail"), QStringLiteral("txtEMail")));

    m_btnOK = new QPushButton(QStringLiteral("&OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmOwner::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmOwner::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("* Required Fields"), this));
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(address);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void TfrmOwner::setFieldText(const QString& field, const QString& text) {
    if (QLineEdit* edit = m_fields.value(field))
        edit->setText(text);
}

QString TfrmOwner::fieldText(const QString& field) const {
    QLineEdit* edit = m_fields.value(field);
    return edit ? edit->text() : QString();
}

void TfrmOwner::clearFields() {
    for (QLineEdit* edit : std::as_const(m_fields))
        edit->clear();
}

void TfrmOwner::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EnableOK();
    QLineEdit* first = m_fields.value(QStringLiteral("FirstName"));
    first->setFocus();
    first->selectAll();
}

void TfrmOwner::EnableOK() {
    m_btnOK->setEnabled(!fieldText(QStringLiteral("FirstName")).isEmpty() &&
                        !fieldText(QStringLiteral("LastName")).isEmpty());
}

void TfrmOwner::writeRecord() {
    TableCursor& landlords = *m_data.tblLandlord;
    if (m_mode == Mode::New)
        landlords.append();
    else
        landlords.edit();
    for (const QString& field : TextFields)
        landlords.setField(field, fieldText(field));
    landlords.setField(QStringLiteral("TypeCode"), m_roleCode == 0 ? 2 : m_roleCode);
    if (m_mode == Mode::New) {
        landlords.setField(QStringLiteral("SSBeginMonth"), programSettings().DefaultSSBeginMonth);
        landlords.setField(QStringLiteral("FWBeginMonth"), programSettings().DefaultFWBeginMonth);
    }
    m_savedLandlordId = landlords.post();
}

void TfrmOwner::btnOKClick() {
    if (!m_btnOK->isEnabled())
        return;
    try {
        writeRecord();
    } catch (const DbError& failure) {
        m_data.tblLandlord->cancel();
        platform().showError(failure.message());
        return;
    }
    m_saved = true;
    m_mode = Mode::Edit;
    accept();
}

void TfrmOwner::btnCancelClick() {
    m_saved = false;
    reject();
}
