/*
 * The property dialog edits the row on the data module's building cursor through one FieldBinding.
 * The general, rooms and amenities panes and the generic-contract check box all register into it.
 * showEvent loads the row into the widgets and fills the owner combo; storeFields writes the
 * widgets and the chosen owner back. The combo keeps the parallel list m_ownerIds, so a combo
 * index maps to a LandlordID. OK and Default write inside DbAction::run, and reject cancels the
 * cursor's edit.
 */
#include "property/new_property_dialog.h"

#include "common/widgets/db_action.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/transaction.h"
#include "people/owner_dialog.h"
#include "platform/platform.h"
#include "property/amenities_pane.h"
#include "property/general_pane.h"
#include "property/property_loan_window.h"
#include "property/rooms_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Shown by OK when the combo has no owner selected.
const QString OwnerMissing = QStringLiteral("Please specify the owner of this property");
} // namespace

TfrmNewProperty::TfrmNewProperty(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmNewProperty"));
    setWindowTitle(QStringLiteral("Property"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_general = new GeneralPane(QStringLiteral("Name"), this);
    m_general->addRow(QStringLiteral("Owner"), buildOwnerRow());
    auto* rooms = new RoomsPane(
        QStringLiteral("Generally, each unit in this property has these rooms and rents:"), this);
    auto* amenities = new AmenitiesPane(
        QStringLiteral("Units in this property generally offer the following amenities:"),
        QStringLiteral("The following utilities are typically paid by the tenant in this property:"), this);
    m_familyContract = new QCheckBox(QStringLiteral("Use Generic Contract"), this);
    m_familyContract->setObjectName(QStringLiteral("chkFamilyContract"));
    amenities->addBottomWidget(m_familyContract);
    // Because every pane shares m_binding, one load or store moves all of the dialog's fields at
    // once.
    m_general->bind(m_binding);
    rooms->bind(m_binding);
    amenities->bind(m_binding);
    m_binding.add(m_familyContract, QStringLiteral("FamilyContract"));

    auto* left = new QVBoxLayout;
    left->addWidget(m_general);
    left->addWidget(rooms);
    auto* columns = new QHBoxLayout;
    // The panes share the width three to two between the left column and the amenities.
    columns->addLayout(left, 3);
    columns->addWidget(amenities, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buildButtons());
}

QLayout* TfrmNewProperty::buildOwnerRow() {
    m_owners = new QComboBox(this);
    m_owners->setObjectName(QStringLiteral("cboOwner"));
    m_owners->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_owners->setMinimumContentsLength(18);
    auto* btnNewOwner = new QPushButton(QStringLiteral("New Owner"), this);
    btnNewOwner->setObjectName(QStringLiteral("btnNewOwner"));
    connect(btnNewOwner, &QPushButton::clicked, this, &TfrmNewProperty::btnNewOwnerClick);
    auto* row = new QHBoxLayout;
    row->addWidget(m_owners, 1);
    row->addWidget(btnNewOwner);
    return row;
}

QLayout* TfrmNewProperty::buildButtons() {
    auto* btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    m_btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnDefault = new QPushButton(QStringLiteral("&Default"), this);
    m_btnDefault->setObjectName(QStringLiteral("btnDefault"));
    m_btnDefault->setToolTip(QStringLiteral("Apply this information to all the units in this property"));
    auto* btnLoan = new QPushButton(QStringLiteral("&Loan"), this);
    btnLoan->setObjectName(QStringLiteral("btnLoan"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmNewProperty::btnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfrmNewProperty::reject);
    connect(m_btnDefault, &QPushButton::clicked, this, &TfrmNewProperty::btnDefaultClick);
    connect(btnLoan, &QPushButton::clicked, this, &TfrmNewProperty::btnLoanClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnDefault);
    buttons->addWidget(btnLoan);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(m_btnCancel);
    return buttons;
}

void TfrmNewProperty::hideCancelButton() {
    m_btnCancel->hide();
}

void TfrmNewProperty::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TableCursor& building = *m_data.tblBuilding;
    m_binding.load(building);
    // The generic-contract check box is offered only in the Viz edition; it stays bound in every
    // edition.
    m_familyContract->setVisible(programSettings().isVizEdition());
    // The units shown follow the property being edited; a new property has none yet.
    m_btnDefault->setVisible(building.state() == TableCursor::State::Editing && !m_data.tblUnit->isEmpty());
    FillOwnerList();
    m_general->nameEdit()->setFocus();
}

// The owners as "LastName, FirstName" in the owner list's order, the
// property's owner selected (none when it has none or it was deleted).
void TfrmNewProperty::FillOwnerList() {
    Dataset& owners = *m_data.sqlOwner;
    // The combo and m_ownerIds are cleared and filled together, so that index i of each refers to
    // the same owner row.
    m_owners->clear();
    m_ownerIds.clear();
    for (int row = 0; row < owners.rowCount(); ++row) {
        m_owners->addItem(owners.value(row, QStringLiteral("LastName")).toString() + QStringLiteral(", ") +
                          owners.value(row, QStringLiteral("FirstName")).toString());
        m_ownerIds.append(owners.value(row, QStringLiteral("LandlordID")).toLongLong());
    }
    const qint64 owner = m_data.tblBuilding->fieldValue(QStringLiteral("LandlordID")).toLongLong();
    // A LandlordID of 0 means no owner. indexOf returns −1 for an id missing from the list, which
    // leaves nothing selected.
    m_owners->setCurrentIndex(owner != 0 ? int(m_ownerIds.indexOf(owner)) : -1);
}

void TfrmNewProperty::selectOwnerEntry(const QString& text) {
    // findText returns −1 when no entry matches, which clears the selection. With duplicate names,
    // the first match wins.
    m_owners->setCurrentIndex(m_owners->findText(text, Qt::MatchExactly));
}

qint64 TfrmNewProperty::selectedOwnerId() const {
    const int index = m_owners->currentIndex();
    // 0 means no owner, including when the combo is empty or nothing is selected.
    return index >= 0 && index < m_ownerIds.size() ? m_ownerIds[index] : 0;
}

void TfrmNewProperty::storeFields() {
    m_binding.store(*m_data.tblBuilding);
    // Without a selected owner, the field keeps whatever owner the row already had.
    if (selectedOwnerId() != 0)
        m_data.tblBuilding->setField(QStringLiteral("LandLordID"), selectedOwnerId());
}

void TfrmNewProperty::btnOKClick() {
    // The owner check comes before anything is written, so a refused OK leaves the cursor
    // untouched and focus on the combo.
    if (selectedOwnerId() == 0) {
        platform().showError(OwnerMissing);
        m_owners->setFocus();
        return;
    }
    // When DbAction::run reports failure, the dialog stays open with the user's entries.
    if (!DbAction::run([&] {
            storeFields();
            m_data.tblBuilding->post();
        }))
        return;
    accept();
}

// QDialog routes Cancel, Escape and closing the window through reject. All of them drop the
// building cursor's pending edit.
void TfrmNewProperty::reject() {
    m_data.tblBuilding->cancel();
    QDialog::reject();
}

void TfrmNewProperty::btnNewOwnerClick() {
    // The owner dialog opens in New mode with cleared fields and runs modally on the same data
    // module.
    TfrmOwner owner(m_data, this);
    owner.setMode(TfrmOwner::Mode::New);
    owner.clearFields();
    platform().showModal(&owner);
    if (!owner.saved())
        return;
    // The owner query is reread so the new owner appears. FillOwnerList then reselects the
    // property's own owner, so the new owner is picked afterwards by its "LastName, FirstName"
    // text.
    m_data.sqlOwner->refresh();
    m_data.sqlOwner->locate(QStringLiteral("LandlordID"), owner.savedLandlordId());
    FillOwnerList();
    m_owners->setFocus();
    selectOwnerEntry(owner.fieldText(QStringLiteral("LastName")) + QStringLiteral(", ") +
                     owner.fieldText(QStringLiteral("FirstName")));
}

void TfrmNewProperty::btnDefaultClick() {
    const QString question = QStringLiteral(
        "This action will apply the information on this screen to all the units in this property.\r\r"
        "The process will overwrite any information currently entered for each unit, and cannot be "
        "reversed except through manually editing each unit.\r\rAre you sure you want to continue?");
    // Nothing happens when the user declines the warning.
    if (!platform().confirm(question))
        return;
    // Given to DbAction::run as its second callable. It cancels both cursors, rereads the
    // building, reopens its edit and stores the widgets' values again, so the user's entries are
    // kept.
    const auto goOnEditing = [this] {
        // Nothing was written: show the stored rows again and go on editing.
        m_data.tblUnit->cancel();
        m_data.tblBuilding->cancel();
        m_data.tblBuilding->refresh();
        m_data.tblBuilding->edit();
        m_binding.store(*m_data.tblBuilding);
    };
    if (!DbAction::run([this] { applyDefaultsToUnits(); }, goOnEditing))
        return;
    platform().showInformation(QStringLiteral("Complete"));
}

// Posts the property, copies its defaults into each of its units, and goes
// on editing the property.
void TfrmNewProperty::applyDefaultsToUnits() {
    TableCursor& building = *m_data.tblBuilding;
    TableCursor& units = *m_data.tblUnit;
    // The property post and every unit post share this transaction; commit is reached only after
    // all of them have run.
    Transaction transaction(building.database());
    storeFields();
    building.post();
    for (int row = 0; row < units.rowCount(); ++row) {
        // Each unit row is made current and put into edit before UpdateUnitWithPropertyInfo fills
        // it from the property, then posted.
        units.setCurrentRow(row);
        units.edit();
        m_data.UpdateUnitWithPropertyInfo();
        units.post();
    }
    transaction.commit();
    // Reopening the edit lets the dialog continue; OK or Cancel later posts or cancels it.
    building.edit();
}

void TfrmNewProperty::btnLoanClick() {
    // The widgets are stored first so the loan window, which works on the same building cursor,
    // sees the current entries. Its own OK only sets fields; they are posted by this dialog's OK.
    storeFields();
    TfrmPropertyLoan loan(*m_data.tblBuilding, this);
    platform().showModal(&loan);
}
