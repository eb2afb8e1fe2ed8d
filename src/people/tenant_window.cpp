/*
 * Lays out the tenant dialog's fields in four groups and writes one Tenant row through the
 * caller's TableCursor. For an edit, setTenantId records the key and the row version read at that
 * moment, and writeRecord later opens the cursor on that key alone and edits against that version.
 * For a new tenant the cursor opens on no key and appends a row. After post, m_tenantId holds the
 * saved key that savedTenantId returns.
 */
#include "people/tenant_window.h"

#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/schema.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "people/tenant_records.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

// The cursor is held by reference, so it must outlive the dialog.
TfrmTenant::TfrmTenant(TableCursor& tenants, QWidget* parent)
    : PersonDialog(QStringLiteral("frmTenant"), QStringLiteral("Tenant"), parent), m_tenants(tenants) {
    buildLayout();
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
    addAddressRows(addressForm, QStringLiteral("AddressLine1"), QStringLiteral("AddressLine2"));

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
    // The School field is created in every edition; only its group's visibility changes.
    m_grpMiscellaneous->setVisible(programSettings().isVizEdition());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(address);
    layout->addWidget(other);
    layout->addWidget(m_grpMiscellaneous);
    layout->addLayout(buildButtonRow());
    setMinimumWidth(420);
}

void TfrmTenant::setTenantId(qint64 tenantId) {
    m_tenantId = tenantId;
    // Must run before writeRecord for an edit; without it m_tenantId stays 0 and the version stays
    // null.
    m_versionRead = Sql::scalar(m_tenants.database(),
                                QStringLiteral("SELECT %1 FROM Tenant WHERE TenantID = ?").arg(Schema::RowVersionField),
                                {tenantId});
}

void TfrmTenant::writeRecord() {
    // The cursor holds only the tenant written here, never the whole table.
    m_tenants.openKey(mode() == Mode::New ? QVariant() : QVariant(m_tenantId));
    if (mode() == Mode::New) {
        m_tenants.append();
        // A new tenant starts outside the recycle bin; the tenant list only shows rows with
        // Deleted=0.
        m_tenants.setField(QStringLiteral("Deleted"), 0);
    } else {
        if (m_tenants.isEmpty())
            throw DbError(TenantRecords::notFoundMessage(m_tenantId));
        // The version read in setTenantId lets the cursor refuse the edit when the row changed
        // since then.
        m_tenants.editAsRead(m_versionRead);
    }
    binding().store(m_tenants, FieldBinding::Store::All);
    // post returns the row's key, which for a new tenant is the newly created one.
    m_tenantId = m_tenants.post();
}

void TfrmTenant::cancelWrite() {
    // Drops the pending append or edit on the cursor, so no part of the row is written.
    m_tenants.cancel();
}
