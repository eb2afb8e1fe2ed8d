#include "people/tenant_window.h"

#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "people/tenant_records.h"
#include "platform/platform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTenant::TfrmTenant(TableCursor& tenants, QWidget* parent) : QDialog(parent), m_tenants(tenants) {
    setObjectName(QStringLiteral("frmTenant"));
    setWindowTitle(QStringLiteral("Tenant"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    EnableOK();
}

QLineEdit* TfrmTenant::addField(const QString& field, const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    m_fields.insert(field, edit);
    if (field == QLatin1String("FirstName") || field == QLatin1String("LastName"))
        connect(edit, &QLineEdit::textChanged, this, &TfrmTenant::EnableOK);
    return edit;
}

void TfrmTenant::buildLayout() {
    auto* names = new QGroupBox(QStringLiteral("Tenant Name and ID"), this);
    names->setObjectName(QStringLiteral("grpTenantName"));
    auto* nameForm = new QFormLayout(names);
    nameForm->addRow(QStringLiteral("* First Name"),
                     addField(QStringLiteral("FirstName"), QStringLiteral("txtFirstName")));
    nameForm->addRow(QStringLiteral("Middle Name"),
                     addField(QStringLiteral("MiddleName"), QStringLiteral("txtMiddleName")));
    nameForm->addRow(QStringLiteral("* Last Name"),
                     addField(QStringLiteral("LastName"), QStringLiteral("txtLastName")));
    nameForm->addRow(QStringLiteral("Student ID"),
                     addField(QStringLiteral("StudentID"), QStringLiteral("txtStudentID")));
    nameForm->addRow(QStringLiteral("E-mail Address"),
                     addField(QStringLiteral("EMail"), QStringLiteral("txtEMail")));
    nameForm->addRow(QStringLiteral("Cell Phone"),
                     addField(QStringLiteral("CellPhone"), QStringLiteral("txtCellPhone")));

    auto* address = new QGroupBox(QStringLiteral("Tenant's Permanent Address"), this);
    address->setObjectName(QStringLiteral("grpPermanentAddress"));
    auto* addressForm = new QFormLayout(address);
    addressForm->addRow(QStringLiteral("Phone"),
                        addField(QStringLiteral("PhoneNumber"), QStringLiteral("txtPhoneNumber")));
    addressForm->addRow(QStringLiteral("Address"),
                        addField(QStringLiteral("AddressLine1"), QStringLiteral("txtAddressLine1")));
    addressForm->addRow(QStringLiteral("Line 2"),
                        addField(QStringLiteral("AddressLine2"), QStringLiteral("txtAddressLine2")));
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(addField(QStringLiteral("City"), QStringLiteral("txtCity")), 3);
    cityRow->addWidget(new QLabel(QStringLiteral("State"), this));
    QLineEdit* state = addField(QStringLiteral("State"), QStringLiteral("txtState"));
    state->setMaximumWidth(60);
    cityRow->addWidget(state);
    cityRow->addWidget(new QLabel(QStringLiteral("Zip"), this));
    QLineEdit* zip = addField(QStringLiteral("Zip"), QStringLiteral("txtZip"));
    zip->setMaximumWidth(90);
    cityRow->addWidget(zip);
    addressForm->addRow(QStringLiteral("City"), cityRow);

    auto* other = new QGroupBox(QStringLiteral("Other Contact Information"), this);
    other->setObjectName(QStringLiteral("grpOtherContact"));
    auto* otherForm = new QFormLayout(other);
    otherForm->addRow(QStringLiteral("Work Phone"),
                      addField(QStringLiteral("WorkPhone"), QStringLiteral("txtWorkPhone")));
    otherForm->addRow(QStringLiteral("Other"),
                      addField(QStringLiteral("OtherPhone"), QStringLiteral("txtOtherPhone")));

    // The school a student attends is asked only in the school edition.
    m_grpMiscellaneous = new QGroupBox(QStringLiteral("Miscellaneous"), this);
    m_grpMiscellaneous->setObjectName(QStringLiteral("grpMiscellaneous"));
    auto* miscForm = new QFormLayout(m_grpMiscellaneous);
    miscForm->addRow(QStringLiteral("Educational Institution"),
                     addField(QStringLiteral("School"), QStringLiteral("txtSchool")));
    m_grpMiscellaneous->setVisible(programSettings().isVizEdition());

    m_btnOK = new QPushButton(QStringLiteral("&OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmTenant::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTenant::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    auto* required = new QLabel(QStringLiteral("* Required Fields"), this);
    required->setObjectName(QStringLiteral("lblRequired"));
    buttons->addWidget(required);
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(address);
    layout->addWidget(other);
    layout->addWidget(m_grpMiscellaneous);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void TfrmTenant::setFieldText(const QString& field, const QString& text) {
    if (QLineEdit* edit = m_fields.value(field))
        edit->setText(text);
}

QString TfrmTenant::fieldText(const QString& field) const {
    QLineEdit* edit = m_fields.value(field);
    return edit ? edit->text() : QString();
}

void TfrmTenant::clearFields() {
    for (QLineEdit* edit : std::as_const(m_fields))
        edit->clear();
}

void TfrmTenant::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EnableOK();
    QLineEdit* first = m_fields.value(QStringLiteral("FirstName"));
    first->setFocus();
    first->selectAll();
}

void TfrmTenant::EnableOK() {
    m_btnOK->setEnabled(!fieldText(QStringLiteral("FirstName")).isEmpty() &&
                        !fieldText(QStringLiteral("LastName")).isEmpty());
}

qint64 TfrmTenant::writeRecord() {
    if (!m_tenants.isOpen())
        m_tenants.open();
    if (m_mode == Mode::New) {
        m_tenants.append();
        m_tenants.setField(QStringLiteral("Deleted"), 0);
    } else {
        if (!m_tenants.locate(QStringLiteral("TenantID"), m_tenantId)) {
            m_tenants.refresh();
            if (!m_tenants.locate(QStringLiteral("TenantID"), m_tenantId))
                throw DbError(TenantRecords::notFoundMessage(m_tenantId));
        }
        m_tenants.edit();
    }
    for (const QString& field : TenantRecords::TextFields)
        m_tenants.setField(field, fieldText(field));
    return m_tenants.post();
}

void TfrmTenant::btnOKClick() {
    if (!m_btnOK->isEnabled())
        return;
    try {
        m_tenantId = writeRecord();
    } catch (const DbError& failure) {
        m_tenants.cancel();
        platform().showError(failure.message());
        return;
    }
    m_saved = true;
    m_mode = Mode::Edit;
    accept();
}

void TfrmTenant::btnCancelClick() {
    reject();
}
