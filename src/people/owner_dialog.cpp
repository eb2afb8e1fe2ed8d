/*
 * Edits or creates an owner record in m_data.tblLandlord through PersonDialog. The layout puts
 * name fields and contact/address fields in two groups, each added through addField so that
 * binding() knows them. writeRecord appends or edits by mode(), stores every bound field, sets the
 * type code, gives a new owner the program's default season months, and keeps the posted record's
 * id; cancelWrite drops the pending change.
 */
#include "people/owner_dialog.h"

#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

// The ten Landlord text fields the owner form covers.
const QStringList TfrmOwner::TextFields = {QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                           QStringLiteral("LastName"),  QStringLiteral("PhoneNumber"),
                                           QStringLiteral("Address1"),  QStringLiteral("Address2"),
                                           QStringLiteral("City"),      QStringLiteral("State"),
                                           QStringLiteral("Zip"),       QStringLiteral("EMail")};

TfrmOwner::TfrmOwner(TfrmData& data, QWidget* parent)
    : PersonDialog(QStringLiteral("frmOwner"), QStringLiteral("Owner"), parent), m_data(data) {
    buildLayout();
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
    // The address rows come from PersonDialog, over the Address1 and Address2 fields.
    addAddressRows(addressForm, QStringLiteral("Address1"), QStringLiteral("Address2"));
    addressForm->addRow(QStringLiteral("E-mail address"),
                        addField(QStringLiteral("EMail"), QStringLiteral("txtEMail")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(address);
    layout->addLayout(buildButtonRow());
    setMinimumWidth(420);
}

void TfrmOwner::writeRecord() {
    TableCursor& landlords = *m_data.tblLandlord;
    if (mode() == Mode::New)
        landlords.append();
    else
        landlords.edit();
    // Writes every bound field, not just the changed ones.
    binding().store(landlords, FieldBinding::Store::All);
    // A zero m_roleCode falls back to type code 2.
    landlords.setField(QStringLiteral("TypeCode"), m_roleCode == 0 ? 2 : m_roleCode);
    if (mode() == Mode::New) {
        // Only a new owner gets the program's default season months; an edited owner keeps its
        // stored months.
        landlords.setField(QStringLiteral("SSBeginMonth"), programSettings().DefaultSSBeginMonth);
        landlords.setField(QStringLiteral("FWBeginMonth"), programSettings().DefaultFWBeginMonth);
    }
    // post() returns the saved record's id, which is kept for later.
    m_savedLandlordId = landlords.post();
}

void TfrmOwner::cancelWrite() {
    // Drops the pending append or edit on tblLandlord.
    m_data.tblLandlord->cancel();
}
