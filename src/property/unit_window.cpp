/*
 * Runs the rentals dialog: two DatasetGrid views over the data module's building and unit cursors,
 * each with New, Edit and Delete buttons and a context menu, plus activation toggling for
 * properties. Each showing opens the rental datasets, optionally moves to a contract's property
 * and unit, sets the buttons and stores the current unit's bed count. Commands put the shared
 * cursors into append or edit state before opening the property or unit dialog. Every close goes
 * through done(), which posts a pending unit edit, refreshes the other rental datasets and emits
 * signals for the main window.
 */
#include "property/unit_window.h"

#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/transaction.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"
#include "property/new_property_dialog.h"
#include "property/new_unit_dialog.h"
#include "property/property_status.h"
#include "property/unit_counts.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

TfrmUnit::TfrmUnit(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmUnit"));
    setWindowTitle(QStringLiteral("Rentals"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Close rejects, and reject goes through done(), so closing this way still runs
    // closingRefresh().
    QAction* close = toolBar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                        QStringLiteral("&Close"), this, &QDialog::reject);
    close->setObjectName(QStringLiteral("tlbtnClose"));

    m_grids = new QWidget(this);
    auto* gridsLayout = new QVBoxLayout(m_grids);
    gridsLayout->setContentsMargins(0, 0, 0, 0);
    gridsLayout->addWidget(buildPropertyGroup(), 1);
    gridsLayout->addWidget(buildUnitGroup(), 1);
    m_updating = new QLabel(QStringLiteral("Updating data..."), this);
    m_updating->setObjectName(QStringLiteral("lblUpdating"));
    m_updating->setAlignment(Qt::AlignCenter);
    // The label stays hidden until closingRefresh swaps it in for the grids.
    m_updating->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(m_grids, 1);
    layout->addWidget(m_updating, 1);
    buildPropertyMenu();
    buildUnitMenu();
    resize(780, 520);

    // This only sets the flag; FormActivate clears it at each showing, so rentalsChanged() covers
    // signals since then.
    connect(&m_data, &TfrmData::rentalsChanged, this, [this] { m_rentalsChanged = true; });
    // While hidden, the signal is ignored; FormActivate sets the buttons again at the next
    // showing.
    connect(&m_data, &TfrmData::rentalButtonsNeedUpdate, this, [this] {
        if (isVisible())
            EnableButtons();
    });
}

QPushButton* TfrmUnit::addButton(const QString& caption, const QString& objectName,
                                 void (TfrmUnit::*command)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Buttons are not auto-default, so none becomes the button that Enter would press;
    // keyPressEvent turns Enter into a focus move.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QWidget* TfrmUnit::buildPropertyGroup() {
    auto* group = new QGroupBox(QStringLiteral("Properties"), this);
    m_properties = new DatasetGrid(m_data.tblBuilding,
                                   {{QStringLiteral("Name"), QStringLiteral("Name")},
                                    {QStringLiteral("AddressLine1"), QStringLiteral("Address")},
                                    {QStringLiteral("City"), QStringLiteral("City")},
                                    {QStringLiteral("State"), QStringLiteral("State")},
                                    {QStringLiteral("Zip"), QStringLiteral("Zip")},
                                    {QStringLiteral("PhoneNumber"), QStringLiteral("Phone")},
                                    {QStringLiteral("Unactive"), QStringLiteral("Inactive"), true}},
                                   group);
    m_properties->setObjectName(QStringLiteral("grdProperties"));
    m_properties->setColumnWidths({130, 130, 90, 45, 60, 95});
    m_properties->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in viewport coordinates, so it is mapped through the viewport to
    // place the menu on screen.
    connect(m_properties, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_propertyMenu->popup(m_properties->viewport()->mapToGlobal(at)); });
    // Double-clicking a row runs the same command as the Edit button.
    connect(m_properties, &QAbstractItemView::doubleClicked, this, &TfrmUnit::EditProperty);

    auto* buttons = new QVBoxLayout;
    // The New Property button is not kept as a member because EnableButtons never disables it.
    buttons->addWidget(
        addButton(QStringLiteral("New"), QStringLiteral("btnNewProperty"), &TfrmUnit::NewProperty));
    m_btnEditProperty =
        addButton(QStringLiteral("Edit"), QStringLiteral("btnEditProperty"), &TfrmUnit::EditProperty);
    m_btnDeleteProperty =
        addButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteProperty"), &TfrmUnit::DeleteProperty);
    buttons->addWidget(m_btnEditProperty);
    buttons->addWidget(m_btnDeleteProperty);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_properties, 1);
    layout->addLayout(buttons);
    return group;
}

QWidget* TfrmUnit::buildUnitGroup() {
    auto* group = new QGroupBox(QStringLiteral("Units"), this);
    m_units = new DatasetGrid(m_data.tblUnit,
                              {{QStringLiteral("Name"), QStringLiteral("Unit Description")},
                               {QStringLiteral("PhoneNumber"), QStringLiteral("Phone")},
                               {QStringLiteral("SingleRooms"), QStringLiteral("Private")},
                               {QStringLiteral("DoubleRooms"), QStringLiteral("Double")},
                               {QStringLiteral("TripleRooms"), QStringLiteral("Triple")}},
                              group);
    m_units->setObjectName(QStringLiteral("grdUnits"));
    m_units->setColumnWidths({220, 110, 70, 70});
    m_units->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_units, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_unitMenu->popup(m_units->viewport()->mapToGlobal(at)); });
    connect(m_units, &QAbstractItemView::doubleClicked, this, &TfrmUnit::EditUnit);

    auto* buttons = new QVBoxLayout;
    // New Unit is kept because EnableButtons disables it while no property exists.
    m_btnNewUnit = addButton(QStringLiteral("New"), QStringLiteral("btnNewUnit"), &TfrmUnit::NewUnit);
    m_btnEditUnit = addButton(QStringLiteral("Edit"), QStringLiteral("btnEditUnit"), &TfrmUnit::EditUnit);
    m_btnDeleteUnit =
        addButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteUnit"), &TfrmUnit::DeleteUnit);
    buttons->addWidget(m_btnNewUnit);
    buttons->addWidget(m_btnEditUnit);
    buttons->addWidget(m_btnDeleteUnit);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_units, 1);
    layout->addLayout(buttons);
    return group;
}

void TfrmUnit::buildPropertyMenu() {
    m_propertyMenu = new QMenu(this);
    m_propertyMenu->setObjectName(QStringLiteral("mnuProperty"));
    // This item adds a unit to whichever building row is current, the same command as the New
    // button of the units group.
    m_propertyMenu->addAction(QStringLiteral("New Unit in this Property"), this, &TfrmUnit::NewUnit)
        ->setObjectName(QStringLiteral("mnuNewUnitInProperty"));
    m_propertyMenu->addSeparator();
    m_propertyMenu->addAction(QStringLiteral("New Property"), this, &TfrmUnit::NewProperty)
        ->setObjectName(QStringLiteral("mnuNewProperty"));
    m_propertyMenu->addAction(QStringLiteral("Edit Property"), this, &TfrmUnit::EditProperty)
        ->setObjectName(QStringLiteral("mnuEditProperty"));
    m_propertyMenu->addAction(QStringLiteral("Delete Property"), this, &TfrmUnit::DeleteProperty)
        ->setObjectName(QStringLiteral("mnuDeleteProperty"));
    // Kept so preparePropertyMenu can switch its caption between Activate and Deactivate.
    m_actToggleActive =
        m_propertyMenu->addAction(QStringLiteral("Deactivate Property"), this, &TfrmUnit::ToggleActive);
    m_actToggleActive->setObjectName(QStringLiteral("mnuToggleActive"));
    m_propertyMenu->addSeparator();
    // Cancel has no slot; choosing it only closes the menu.
    m_propertyMenu->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("mnuPropertyCancel"));
    // Enabled states and the toggle caption are recomputed each time the menu opens, not when rows
    // change.
    connect(m_propertyMenu, &QMenu::aboutToShow, this, &TfrmUnit::preparePropertyMenu);
}

void TfrmUnit::buildUnitMenu() {
    m_unitMenu = new QMenu(this);
    m_unitMenu->setObjectName(QStringLiteral("mnuUnit"));
    m_unitMenu->addAction(QStringLiteral("New Unit"), this, &TfrmUnit::NewUnit)
        ->setObjectName(QStringLiteral("mnuNewUnit"));
    m_unitMenu->addAction(QStringLiteral("Edit Unit"), this, &TfrmUnit::EditUnit)
        ->setObjectName(QStringLiteral("mnuEditUnit"));
    m_unitMenu->addAction(QStringLiteral("Delete Unit"), this, &TfrmUnit::DeleteUnit)
        ->setObjectName(QStringLiteral("mnuDeleteUnit"));
    m_unitMenu->addSeparator();
    m_unitMenu->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("mnuUnitCancel"));
    connect(m_unitMenu, &QMenu::aboutToShow, this, &TfrmUnit::prepareUnitMenu);
}

// With nothing entered only the command that creates a property stays available.
void TfrmUnit::preparePropertyMenu() {
    // A lone unnamed row makes entered false, as hasEnteredRows decides.
    const bool entered = hasEnteredRows(*m_data.tblBuilding);
    for (QAction* action : m_propertyMenu->actions())
        if (!action->isSeparator())
            action->setEnabled(entered || action->objectName() == QLatin1String("mnuNewProperty") ||
                               action->objectName() == QLatin1String("mnuPropertyCancel"));
    // The caption follows the current building's Unactive flag, so the menu offers the opposite
    // state.
    const bool inactive = m_data.tblBuilding->flag(QStringLiteral("Unactive"));
    m_actToggleActive->setText(inactive ? QStringLiteral("Activate Property")
                                        : QStringLiteral("Deactivate Property"));
}

void TfrmUnit::prepareUnitMenu() {
    // New Unit stays enabled with no entered units; NewUnit itself returns when there is no
    // property.
    const bool entered = hasEnteredRows(*m_data.tblUnit);
    for (QAction* action : m_unitMenu->actions())
        if (!action->isSeparator())
            action->setEnabled(entered || action->objectName() == QLatin1String("mnuNewUnit") ||
                               action->objectName() == QLatin1String("mnuUnitCancel"));
}

void TfrmUnit::EnableButtons() {
    // Buttons test isEmpty while menus test hasEnteredRows, so a lone blank row still enables Edit
    // and Delete here; the delete commands then answer with a message instead.
    const bool properties = !m_data.tblBuilding->isEmpty();
    m_btnEditProperty->setEnabled(properties);
    m_btnDeleteProperty->setEnabled(properties);
    // A unit always belongs to a property.
    m_btnNewUnit->setEnabled(properties);
    const bool units = !m_data.tblUnit->isEmpty();
    m_btnEditUnit->setEnabled(units);
    m_btnDeleteUnit->setEnabled(units);
}

void TfrmUnit::showEvent(QShowEvent* event) {
    // The base class runs first, then FormActivate reloads the data at every showing.
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmUnit::FormActivate() {
    // Cleared at each showing; a later rentalsChanged signal from the data module sets it again.
    m_rentalsChanged = false;
    // The grids, not the updating label, are shown before loading.
    showGrids(true);
    // Order matters: positioning needs the opened datasets, the buttons read the opened tables,
    // and the bed count is stored for whichever unit is current after positioning.
    DbAction::run([&] {
        m_data.openRentals();
        if (m_positionOnUnit)
            positionOnContractUnit();
        EnableButtons();
        // The returned count is not used; only the stored value matters here.
        UnitCounts::UpdateCounts(*m_data.tblUnit, true);
    });
    m_properties->setFocus();
}

void TfrmUnit::positionOnContractUnit() {
    // The request is one-shot: cleared first, so later showings keep the user's position.
    m_positionOnUnit = false;
    m_data.tblBuilding->locate(QStringLiteral("BuildingID"),
                               m_data.sqlBuildingWithUnit->value(QStringLiteral("BuildingID")));
    m_data.tblUnit->locate(QStringLiteral("UnitID"), m_data.sqlBuildingUnit->value(QStringLiteral("UnitID")));
}

void TfrmUnit::keyPressEvent(QKeyEvent* event) {
    // Enter moves on to the next control, as in the other data-entry windows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Other keys, Escape included, keep the dialog's handling.
    QDialog::keyPressEvent(event);
}

void TfrmUnit::NewProperty() {
    // The new building row is appended before the dialog opens, so TfrmNewProperty works on it
    // through the shared cursor.
    m_data.tblBuilding->append();
    TfrmNewProperty dialog(m_data, this);
    platform().showModal(&dialog);
    // cancel() runs however the dialog ends, so any saving has to happen inside the dialog.
    m_data.tblBuilding->cancel();
    EnableButtons();
}

void TfrmUnit::EditProperty() {
    // The menu and double-click paths reach here without the button's enabled check.
    if (m_data.tblBuilding->isEmpty())
        return;
    m_data.tblBuilding->edit();
    TfrmNewProperty dialog(m_data, this);
    platform().showModal(&dialog);
    m_data.tblBuilding->cancel();
    EnableButtons();
}

void TfrmUnit::DeleteProperty() {
    TableCursor& buildings = *m_data.tblBuilding;
    // Uses hasEnteredRows rather than isEmpty, so the single blank row is never offered for
    // deletion.
    if (!hasEnteredRows(buildings)) {
        platform().showInformation(QStringLiteral("You have not entered any properties to delete"));
        return;
    }
    const QString question =
        QStringLiteral(
            "If you proceed, all information associated with this property, including all units in the\r"
            "property and all contracts on those units (past, present, and future), will also be "
            "deleted.\r\rIf you wish to retain this information, either backup your database prior to "
            "deleting, or deactivate the property instead of deleting it.\r\rAre you sure you want to "
            "delete the property \"") +
        buildings.text(QStringLiteral("Name")) + QStringLiteral("\"?");
    // Declining the confirmation leaves the property and the buttons untouched.
    if (!platform().confirm(question))
        return;
    DbAction::run([&] {
        // The property's units and their contracts go with it (schema triggers).
        Transaction transaction(buildings.database());
        buildings.remove();
        transaction.commit();
    });
    // Runs after the attempt whether or not it worked, so the buttons follow what the tables now
    // hold.
    EnableButtons();
}

void TfrmUnit::ToggleActive() {
    TableCursor& buildings = *m_data.tblBuilding;
    if (buildings.isEmpty())
        return;
    // The second function is the failure path: it cancels the edit so the cursor does not stay in
    // edit state.
    DbAction::run(
        [&] {
            buildings.edit();
            // The flag is read after edit() and inverted: 1 becomes 0 and 0 becomes 1.
            const bool wasInactive = buildings.flag(QStringLiteral("Unactive"));
            buildings.setField(QStringLiteral("Unactive"), wasInactive ? 0 : 1);
            buildings.post();
            // The message comes after post(), so a failing post shows none.
            platform().showInformation(buildings.text(QStringLiteral("Name")) +
                                       (wasInactive ? QStringLiteral(" has been activated.")
                                                    : QStringLiteral(" has been deactivated.")));
        },
        [&] { buildings.cancel(); });
}

void TfrmUnit::NewUnit() {
    // A unit needs a current property; this covers the menu path, which stays enabled with no
    // property.
    if (m_data.tblBuilding->isEmpty())
        return;
    m_data.tblUnit->append();
    TfrmNewUnit dialog(m_data, this);
    platform().showModal(&dialog);
    // Unlike the property commands, the unit cursor is not cancelled here; a row left in append or
    // edit state is posted by closingRefresh when the window closes.
    EnableButtons();
}

void TfrmUnit::EditUnit() {
    if (m_data.tblUnit->isEmpty())
        return;
    m_data.tblUnit->edit();
    TfrmNewUnit dialog(m_data, this);
    platform().showModal(&dialog);
    EnableButtons();
}

void TfrmUnit::DeleteUnit() {
    TableCursor& units = *m_data.tblUnit;
    // A single unnamed unit counts as nothing to delete.
    if (!hasEnteredRows(units)) {
        platform().showInformation(QStringLiteral("You have not entered any units to delete"));
        return;
    }
    const QString question =
        QStringLiteral("Are you sure you want to delete the unit \"") + units.text(QStringLiteral("Name")) +
        QStringLiteral("\"?\r\rIf you proceed, all information associated with this unit, "
                       "including all\rcontracts on the unit (past, present, and future), will "
                       "also be deleted.");
    if (!platform().confirm(question))
        return;
    DbAction::run([&] {
        // The unit's contracts go with it (schema trigger).
        Transaction transaction(units.database());
        units.remove();
        transaction.commit();
    });
    // Runs whether or not the delete went through, keeping the buttons in step with the table.
    EnableButtons();
}

void TfrmUnit::done(int result) {
    // Accept, reject, Close and Escape all pass through done(), so the refresh runs before the
    // dialog is hidden.
    closingRefresh();
    QDialog::done(result);
}

void TfrmUnit::showGrids(bool visible) {
    // Exactly one of the grids and the updating label is visible.
    m_grids->setVisible(visible);
    m_updating->setVisible(!visible);
}

// Brings every list of properties and units, and the main window's view of
// the selected tenant, up to date with what was changed here.
void TfrmUnit::closingRefresh() {
    // The grids are swapped for the updating label during the refresh; both the success and the
    // failure path swap them back.
    showGrids(false);
    DbAction::run(
        [&] {
            // The address refresh is asked for before the unit edit is posted and the datasets are
            // reopened.
            emit tenantAddressesNeedRefresh();
            // A unit row left in append or edit state by NewUnit or EditUnit is posted here.
            if (m_data.tblUnit->state() != TableCursor::State::Browse)
                m_data.tblUnit->post();
            reopenRentalDatasets();
            // Tenant details are refreshed only after reopenRentalDatasets, so they follow the
            // reloaded lists.
            emit tenantDetailsNeedRefresh();
            showGrids(true);
            // The rental filter is rebuilt last, after the grids are shown again.
            emit rentalFilterNeedsRebuild();
        },
        [&] { showGrids(true); });
}

void TfrmUnit::reopenRentalDatasets() {
    // Refreshes the shared rental datasets other than tblBuilding and tblUnit, the two the grids
    // show.
    m_data.tblAllUnit->refresh();
    m_data.sqlBuildingWithUnit->refresh();
    m_data.sqlBuildingUnit->refresh();
    m_data.sqlActiveUnits->refresh();
}
