/*
 * Edits two secondary contacts: the general one held in the program settings, and the current
 * sqlOwner row's choice between it and a contact of its own. Both group boxes are filled from
 * their sources when built, and the radio buttons show or hide the unique-contact panel. Nothing
 * is written while the dialog is open. done() saves the general contact into the in-memory
 * settings and posts the owner row's four contact fields through DbAction, once per dialog.
 */
#include "people/secondary_contact_window.h"

#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/platform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

TfrmSecondaryContact::TfrmSecondaryContact(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmSecondaryContact"));
    setWindowTitle(QStringLiteral("Secondary Contact"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* close = bar->addAction(QStringLiteral("  &Close  "), this, &QDialog::accept);
    bar->widgetForAction(close)->setObjectName(QStringLiteral("tlbtnClose"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(buildGeneralContact());
    auto* vizNote = new QLabel(
        QStringLiteral(
            "VIZ Off Campus Housing requires that all VIZ-approved facilities have a secondary contact "
            "designated.  This secondary contact information appears on the VIZ Student-Landlord Rental "
            "Agreement."),
        this);
    vizNote->setWordWrap(true);
    body->addWidget(vizNote);
    auto* ownerNote = new QLabel(
        QStringLiteral(
            "Each owner can have their own unique secondary contact or use the general secondary contact."),
        this);
    ownerNote->setWordWrap(true);
    body->addWidget(ownerNote);
    body->addWidget(buildOwnerContact());
    body->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(bar);
    layout->addLayout(body, 1);
    setFixedWidth(460);
    // Run once after buildOwnerContact so the panel's visibility matches the radio button set from
    // UseSpecificContact; the radio buttons are connected on clicked, so setChecked alone does not
    // hide the panel.
    rdoContactClick();
}

// The edits start with the dialog as parent; adding them to a form layout moves them into that
// layout's widget.
QLineEdit* TfrmSecondaryContact::addEdit(const QString& objectName, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(objectName);
    return edit;
}

QWidget* TfrmSecondaryContact::buildGeneralContact() {
    auto* group = new QGroupBox(QStringLiteral("General Secondary Contact"), this);
    group->setObjectName(QStringLiteral("grpGeneralContact"));
    const ProgramSettings& settings = programSettings();
    m_txtGeneralName = addEdit(QStringLiteral("txtGeneralName"), settings.ContactName);
    m_txtGeneralAddress = addEdit(QStringLiteral("txtGeneralAddress"), settings.ContactAddress);
    m_txtGeneralPhone = addEdit(QStringLiteral("txtGeneralPhone"), settings.ContactPhone);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Name"), m_txtGeneralName);
    form->addRow(QStringLiteral("Address"), m_txtGeneralAddress);
    form->addRow(QStringLiteral("Phone"), m_txtGeneralPhone);
    return group;
}

QWidget* TfrmSecondaryContact::buildOwnerContact() {
    // The owner row is read once at build time; later moves of sqlOwner are not reflected in this
    // dialog.
    const TableCursor& owner = *m_data.sqlOwner;
    auto* group = new QGroupBox(QStringLiteral("Secondary Contact for rentals owned by ") +
                                    owner.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                                    owner.text(QStringLiteral("LastName")),
                                this);
    group->setObjectName(QStringLiteral("grpOwnerContact"));
    // Without owners only the general contact can be kept.
    group->setEnabled(!owner.isEmpty());

    m_rdoGeneralContact = new QRadioButton(QStringLiteral("Use General Secondary Contact"), group);
    m_rdoGeneralContact->setObjectName(QStringLiteral("rdoGeneralContact"));
    m_rdoUniqueContact = new QRadioButton(QStringLiteral("Specify a Unique Secondary Contact"), group);
    m_rdoUniqueContact->setObjectName(QStringLiteral("rdoUniqueContact"));
    const bool unique = owner.flag(QStringLiteral("UseSpecificContact"));
    // Both radio buttons have the group as parent, so auto-exclusivity keeps exactly one of them
    // checked.
    m_rdoUniqueContact->setChecked(unique);
    m_rdoGeneralContact->setChecked(!unique);
    connect(m_rdoGeneralContact, &QRadioButton::clicked, this, &TfrmSecondaryContact::rdoContactClick);
    connect(m_rdoUniqueContact, &QRadioButton::clicked, this, &TfrmSecondaryContact::rdoContactClick);

    m_pnlUniqueContact = new QWidget(group);
    m_pnlUniqueContact->setObjectName(QStringLiteral("pnlUniqueContact"));
    // The owner's own contact is loaded even while the general one is chosen, so switching back
    // shows the stored values.
    m_txtContactName = addEdit(QStringLiteral("txtContactName"), owner.text(QStringLiteral("ContactName")));
    m_txtContactAddress =
        addEdit(QStringLiteral("txtContactAddress"), owner.text(QStringLiteral("ContactAddress")));
    m_txtContactPhone =
        addEdit(QStringLiteral("txtContactPhone"), owner.text(QStringLiteral("ContactPhone")));
    auto* form = new QFormLayout(m_pnlUniqueContact);
    form->setContentsMargins(20, 0, 0, 0);
    form->addRow(QStringLiteral("Name"), m_txtContactName);
    form->addRow(QStringLiteral("Address"), m_txtContactAddress);
    form->addRow(QStringLiteral("Phone"), m_txtContactPhone);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_rdoGeneralContact);
    layout->addWidget(m_rdoUniqueContact);
    layout->addWidget(m_pnlUniqueContact);
    return group;
}

void TfrmSecondaryContact::rdoContactClick() {
    // Hiding the panel only hides it; its edits keep their text and are still saved.
    m_pnlUniqueContact->setVisible(m_rdoUniqueContact->isChecked());
}

void TfrmSecondaryContact::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // With the general contact chosen, focus is left where Qt places it.
    if (m_rdoUniqueContact->isChecked())
        m_txtContactName->setFocus();
}

void TfrmSecondaryContact::saveGeneralContact() {
    // Kept in memory; the settings are written to the store when the program closes.
    ProgramSettings& settings = programSettings();
    settings.ContactName = m_txtGeneralName->text();
    settings.ContactAddress = m_txtGeneralAddress->text();
    settings.ContactPhone = m_txtGeneralPhone->text();
}

void TfrmSecondaryContact::saveOwnerContact() {
    TableCursor& owner = *m_data.sqlOwner;
    // Without a current owner row only the general contact is saved.
    if (owner.isEmpty())
        return;
    DbAction::run(
        [&] {
            owner.edit();
            // The flag is written as 1 or 0, and the three contact fields are written in both
            // cases, so an owner's own contact survives choosing the general one.
            owner.setField(QStringLiteral("UseSpecificContact"), m_rdoUniqueContact->isChecked() ? 1 : 0);
            owner.setField(QStringLiteral("ContactName"), m_txtContactName->text());
            owner.setField(QStringLiteral("ContactAddress"), m_txtContactAddress->text());
            owner.setField(QStringLiteral("ContactPhone"), m_txtContactPhone->text());
            owner.post();
        },
        [&] { owner.cancel(); });
}

// Every way of closing (Close, Escape or the window's close button) ends in done(), so each of
// them saves; m_closed stops a second call from posting again.
void TfrmSecondaryContact::done(int result) {
    if (!m_closed) {
        m_closed = true;
        saveGeneralContact();
        saveOwnerContact();
    }
    QDialog::done(result);
}
