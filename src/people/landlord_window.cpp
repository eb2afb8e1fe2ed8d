/*
 * Runs the Landlord Information dialog: a toolbar, an owners grid on the shared owner dataset, and
 * a manager form bound to the manager cursor. Manager edits go from the field binding through
 * postManager into the manager row, and each manager write then refreshes the owner dataset. Owner
 * commands open modal dialogs over the same shared data. Afterwards they refresh the owner cursor
 * and locate it again so it points at the affected row. The manager form reloads whenever the
 * manager cursor scrolls, and the role buttons and the Contact action are reset on every show.
 */
#include "people/landlord_window.h"

#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "people/landlord_role.h"
#include "people/management_agreement_window.h"
#include "people/manager_fields_ui.h"
#include "people/owner_dialog.h"
#include "people/owner_list_export.h"
#include "people/owner_rentals_window.h"
#include "people/secondary_contact_window.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"
#include "reports/report_output_ui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Field names used on the owner cursor, the manager cursor and the Landlord table alike.
const QString LandlordID = QStringLiteral("LandlordID");
const QString TypeCode = QStringLiteral("TypeCode");
} // namespace

TfrmLandlord::TfrmLandlord(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmLandlord"));
    setWindowTitle(QStringLiteral("Landlord Information"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // The manager fields reload whenever the manager cursor moves to another row; the direct call
    // below fills them for the first showing.
    connect(m_data.sqlManager, &Dataset::afterScroll, this, &TfrmLandlord::showManager);
    showManager();
}

// ---- Layout ---------------------------------------------------------------------------------

void TfrmLandlord::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(buildToolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(buildOwners(), 1);
    body->addWidget(buildManager());
    layout->addLayout(body, 1);
    setFixedWidth(600);
    resize(600, 560);
}

QWidget* TfrmLandlord::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Connects each action to a member slot through the receiver overload of addAction. It names
    // the generated tool button and returns the action, so a caller can keep it as the Contact
    // entry does.
    auto add = [this, bar](const QString& caption, const QString& hint, const QString& name, auto handler) {
        QAction* action = bar->addAction(caption, this, handler);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        bar->widgetForAction(action)->setObjectName(name);
        return action;
    };
    // Close goes through accept, which ends in done, so manager fields still being typed are
    // posted before the dialog closes.
    add(QStringLiteral("&Close"), QStringLiteral("Close"), QStringLiteral("tlbtnClose"), &QDialog::accept);
    add(QStringLiteral("&New"), QStringLiteral("Add a new owner"), QStringLiteral("tlbtnNew"),
        &TfrmLandlord::tlbtnNewClick);
    add(QStringLiteral("&Edit"), QStringLiteral("Edit this owner"), QStringLiteral("tlbtnEdit"),
        &TfrmLandlord::tlbtnEditClick);
    add(QStringLiteral("&Delete"), QStringLiteral("Delete this owner"), QStringLiteral("tlbtnDelete"),
        &TfrmLandlord::tlbtnDeleteClick);
    add(QStringLiteral("Agremnt"), QStringLiteral("Management Agreement with this owner"),
        QStringLiteral("tlbtnAgreement"), &TfrmLandlord::tlbtnAgreementClick);
    add(QStringLiteral("Rentals"), QStringLiteral("Rentals under management for this owner"),
        QStringLiteral("tlbtnRentals"), &TfrmLandlord::tlbtnRentalsClick);
    // Kept in m_contact because FormActivate sets its visibility again on every show.
    m_contact = add(QStringLiteral("Contact"), QStringLiteral("Secondary contact information for this owner"),
                    QStringLiteral("tlbtnContact"), &TfrmLandlord::tlbtnContactClick);
    // Only the school edition prints secondary contacts.
    m_contact->setVisible(programSettings().isVizEdition());
    add(QStringLiteral(" E&xport "), QStringLiteral("Export list of owners"), QStringLiteral("tlbtnExport"),
        &TfrmLandlord::tlbtnExportClick);
    return bar;
}

QWidget* TfrmLandlord::buildOwners() {
    auto* group = new QGroupBox(QStringLiteral("Owners"), this);
    group->setObjectName(QStringLiteral("grpOwners"));
    m_grdOwners = new DatasetGrid(m_data.sqlOwner,
                                  {{QStringLiteral("LastName"), QStringLiteral("Last Name")},
                                   {QStringLiteral("FirstName"), QStringLiteral("First Name")},
                                   {QStringLiteral("MiddleName"), QStringLiteral("Middle")},
                                   {QStringLiteral("PhoneNumber"), QStringLiteral("Phone Number")}},
                                  group);
    m_grdOwners->setObjectName(QStringLiteral("grdOwners"));
    // Widths are given for the first three columns only.
    m_grdOwners->setColumnWidths({140, 140, 90});
    // Double-click runs the same edit command as the toolbar button, including its message when
    // the list is empty.
    connect(m_grdOwners, &QAbstractItemView::doubleClicked, this, &TfrmLandlord::tlbtnEditClick);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_grdOwners);
    return group;
}

QWidget* TfrmLandlord::buildManager() {
    auto* group = new QGroupBox(QStringLiteral("Manager"), this);
    group->setObjectName(QStringLiteral("grpManager"));
    auto* form = new QFormLayout;
    // ManagerFields adds the shared manager rows to the form and registers each with m_manager.
    // E-Mail is added here on top, so the binding covers every field postManager compares and
    // stores.
    ManagerFields::addRows(form, group, m_manager);
    auto* eMail = new QLineEdit(group);
    eMail->setObjectName(QStringLiteral("txtEMail"));
    m_manager.add(eMail, QStringLiteral("EMail"));
    form->addRow(QStringLiteral("E-Mail"), eMail);
    // What is typed is saved field by field as the user moves on.
    m_manager.onEditingFinished(this, [this] { postManager(); });

    m_rdoManagerOnly = new QRadioButton(QStringLiteral("Manager only"), group);
    m_rdoManagerOnly->setObjectName(QStringLiteral("rdoManagerOnly"));
    m_rdoOwnerManager = new QRadioButton(QStringLiteral("Owner/Manager"), group);
    m_rdoOwnerManager->setObjectName(QStringLiteral("rdoOwnerManager"));
    // clicked fires only on user action, so the setChecked calls in FormActivate never write a
    // role back to the row.
    connect(m_rdoManagerOnly, &QRadioButton::clicked, this, [this] { rdoRoleClick(LandlordRole::Manager); });
    connect(m_rdoOwnerManager, &QRadioButton::clicked, this,
            [this] { rdoRoleClick(LandlordRole::OwnerManager); });
    auto* role = new QVBoxLayout;
    role->addWidget(new QLabel(QStringLiteral("What is the manager's role?"), group));
    role->addWidget(m_rdoManagerOnly);
    role->addWidget(m_rdoOwnerManager);
    role->addStretch();

    auto* layout = new QHBoxLayout(group);
    layout->addLayout(form, 1);
    layout->addSpacing(12);
    layout->addLayout(role);
    return group;
}

// ---- Activation and the manager -------------------------------------------------------------

void TfrmLandlord::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs after the base handler on every show, so a dialog shown again picks up the manager's
    // current role.
    FormActivate();
}

void TfrmLandlord::FormActivate() {
    // Only a Manager code checks "Manager only"; OwnerManager, or any other value the row holds,
    // checks "Owner/Manager".
    const bool managerOnly = m_data.sqlManager->integer(TypeCode) == LandlordRole::Manager;
    m_rdoManagerOnly->setChecked(managerOnly);
    m_rdoOwnerManager->setChecked(!managerOnly);
    // Read again on each show so the Contact action follows the current program setting.
    m_contact->setVisible(programSettings().isVizEdition());
}

void TfrmLandlord::showManager() {
    const TableCursor& manager = *m_data.sqlManager;
    // With no manager row the fields are cleared, so values left from an earlier row do not remain
    // on screen.
    if (manager.isEmpty())
        m_manager.clear();
    else
        m_manager.load(manager);
}

void TfrmLandlord::postManager() {
    TableCursor& manager = *m_data.sqlManager;
    // changedFields lists the bound fields whose widgets differ from the manager row. When none
    // differ, nothing is edited or posted, so leaving an untouched field costs no write.
    const QStringList changed = m_manager.changedFields(manager);
    if (changed.isEmpty())
        return;
    DbAction::run(
        [&] {
            // The first thing typed for a missing manager starts the row.
            if (manager.isEmpty()) {
                // The role button picked before typing decides the new row's TypeCode. For
                // example, "Owner/Manager" checked stores OwnerManager (3).
                manager.append();
                manager.setField(TypeCode, m_rdoOwnerManager->isChecked() ? LandlordRole::OwnerManager
                                                                          : LandlordRole::Manager);
            }
            m_manager.store(manager);
            manager.post();
            // An owner/manager row also appears among the owners, so its new name or role must
            // show in the grid.
            reopenOwners();
        },
        [&] { manager.cancel(); });
}

void TfrmLandlord::rdoRoleClick(int typeCode) {
    // Saves typed fields first. When there is no manager row yet, this post is also what would
    // create it.
    postManager();
    TableCursor& manager = *m_data.sqlManager;
    // If there is still no row because nothing was typed, the choice stays in the radio buttons
    // until postManager starts the row from them.
    if (manager.isEmpty())
        return;
    DbAction::run(
        [&] {
            manager.setField(TypeCode, typeCode);
            manager.post();
            // Switching between Manager and OwnerManager moves the manager into or out of the
            // owner list, per LandlordRole::isOwner, so the grid's dataset is refreshed.
            reopenOwners();
        },
        [&] { manager.cancel(); });
}

void TfrmLandlord::reopenOwners() {
    m_data.sqlOwner->refresh();
}

void TfrmLandlord::done(int result) {
    // accept and reject both end here, so every way of closing posts the manager fields first.
    postManager();
    QDialog::done(result);
}

// ---- Owner commands -------------------------------------------------------------------------

qint64 TfrmLandlord::currentOwnerId() const {
    // The id on the owner cursor's current row, the row the grid commands act on.
    return m_data.sqlOwner->value(LandlordID).toLongLong();
}

bool TfrmLandlord::locateLandlord(qint64 landlordId) {
    // The table cursor is refreshed before the lookup, so it locates on current rows.
    m_data.tblLandlord->refresh();
    return m_data.tblLandlord->locate(LandlordID, landlordId);
}

void TfrmLandlord::tlbtnNewClick() {
    TfrmOwner dialog(m_data, this);
    dialog.setMode(TfrmOwner::Mode::New);
    dialog.clearFields();
    platform().showModal(&dialog);
    // A cancelled dialog leaves the list and its position untouched.
    if (!dialog.saved())
        return;
    TableCursor& owners = *m_data.sqlOwner;
    owners.refresh();
    // Moving onto the saved id makes the new owner the current row, so the question below names
    // that owner.
    owners.locate(LandlordID, dialog.savedLandlordId());
    const QString question = QStringLiteral("Would you like to define the management agreement with ") +
                             owners.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                             owners.text(QStringLiteral("LastName")) + QStringLiteral(" now?");
    if (platform().ask(Platform::Icon::Information, question, Platform::Yes | Platform::No) == Platform::Yes)
        tlbtnAgreementClick();
}

void TfrmLandlord::tlbtnEditClick() {
    TableCursor& owners = *m_data.sqlOwner;
    if (owners.isEmpty()) {
        platform().showInformation(QStringLiteral("You have no owners to edit."));
        return;
    }
    // The manager row is read again below: keep what was typed into it.
    postManager();
    const qint64 ownerId = currentOwnerId();
    // When the Landlord table has no row with this id, the edit stops with a message such as
    // "Selected Landlord (42) not found.".
    if (!locateLandlord(ownerId)) {
        platform().showError(QStringLiteral("Selected Landlord (%1) not found.").arg(ownerId));
        return;
    }
    TfrmOwner dialog(m_data, this);
    dialog.setMode(TfrmOwner::Mode::Edit);
    dialog.setRoleCode(owners.integer(TypeCode));
    for (const QString& field : TfrmOwner::TextFields)
        dialog.setFieldText(field, owners.text(field));
    platform().showModal(&dialog);
    // Refreshed and located again whether or not the dialog saved, so the cursor is back on the
    // same owner after the refresh.
    owners.refresh();
    owners.locate(LandlordID, ownerId);
    // The owner may be the manager.
    m_data.sqlManager->refresh();
}

void TfrmLandlord::tlbtnDeleteClick() {
    TableCursor& owners = *m_data.sqlOwner;
    if (owners.isEmpty()) {
        platform().showInformation(QStringLiteral("You have no owners to delete."));
        return;
    }
    // The owner/manager row is also the manager's row, so it cannot be deleted from the owner
    // list.
    if (owners.integer(TypeCode) == LandlordRole::OwnerManager) {
        platform().showInformation(QStringLiteral("The Marvane Manager cannot be deleted."));
        return;
    }
    if (!platform().confirm(QStringLiteral("Are you sure you want to delete ") +
                            owners.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                            owners.text(QStringLiteral("LastName")) +
                            QStringLiteral("?  This action cannot be reversed")))
        return;
    // The id is read after the confirmation, from the row the prompt named.
    const qint64 ownerId = currentOwnerId();
    DbAction::run([&] {
        if (!locateLandlord(ownerId)) {
            platform().showError(QStringLiteral("Selected Landlord (%1) not found.").arg(ownerId));
            return;
        }
        // The row is removed through the Landlord table cursor located on the id. The owner
        // dataset is then refreshed so the grid drops it.
        m_data.tblLandlord->remove();
        owners.refresh();
    });
}

void TfrmLandlord::tlbtnAgreementClick() {
    TfrmManagementAgreement window(m_data, this);
    platform().showModal(&window);
}

void TfrmLandlord::tlbtnRentalsClick() {
    TfrmOwnerProperties window(m_data, this);
    platform().showModal(&window);
}

void TfrmLandlord::tlbtnContactClick() {
    TfrmSecondaryContact window(m_data, this);
    platform().showModal(&window);
}

void TfrmLandlord::tlbtnExportClick() {
    // Builds the owner list export from the owner dataset and hands it to the report output
    // procedure.
    OutputReport(OwnerListExport::document(*m_data.sqlOwner));
}
