/*
 * Runs a modal four-page setup wizard (landlord, property, units, finish) directly against the
 * shared TfrmData cursors. The user's typing is written into those cursors at once: manager fields
 * into sqlManager, and the property name into tblBuilding, which is posted only once an owner id
 * is set. move() drives Next and Back; it writes the role, requires an owner and a name before
 * leaving the property page, and opens the property dialog. Stepping past the last page calls
 * done(), which may ask for confirmation, and finishClosing then refreshes the dependent datasets
 * exactly once. The static runWizard and runFirstRunCheck run the whole sequence for callers.
 */
#include "app/initial_setup_window.h"

#include "common/widgets/db_action.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "data/transaction.h"
#include "people/manager_fields_ui.h"
#include "people/owner_dialog.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"
#include "property/new_property_dialog.h"
#include "property/new_unit_dialog.h"
#include "property/property_status.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// TypeCode values written for the two role buttons; loadManagerFields checks Manager only for
// ManagerOnly and Owner/Manager for any other stored value.
const int ManagerOnly = 1;
const int OwnerManager = 3;

// Word-wrapped label for the explanatory text blocks.
QLabel* paragraph(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Bold label at 1.3 times the label's default point size; for example, 9 pt becomes 11.7 pt.
QLabel* pageTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    return label;
}

// The picture of the last page: a house with a check mark.
QPixmap finishedHousePicture() {
    // Painted at run time on a transparent 120×110 pixmap: walls at x 20–90 and y 50–100, a roof
    // peaking at (55, 12), a door, two windows, and a green check drawn last so it overlaps the
    // lower right wall.
    QPixmap picture(120, 110);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(230, 200, 150));
    painter.drawRect(20, 50, 70, 50);
    painter.setBrush(QColor(170, 60, 50));
    painter.drawPolygon(QPolygon({QPoint(10, 52), QPoint(55, 12), QPoint(100, 52)}));
    painter.setBrush(QColor(120, 80, 40));
    painter.drawRect(48, 70, 16, 30);
    painter.setBrush(QColor(170, 210, 240));
    painter.drawRect(28, 60, 14, 14);
    painter.drawRect(70, 60, 14, 14);
    painter.setPen(QPen(QColor(30, 150, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath check;
    check.moveTo(78, 88);
    check.lineTo(90, 100);
    check.lineTo(114, 70);
    painter.drawPath(check);
    return picture;
}

} // namespace

// Pages must be added in the order of LandlordPage, PropertyPage, UnitPage and FinishPage, since
// move and showPage compare against those indices. The unit menu can be built after the unit page
// because the grid's lambda reads m_unitMenu only when a double click happens.
TfrmInitialSetup::TfrmInitialSetup(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmInitialSetup"));
    setWindowTitle(QStringLiteral("Marvane Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcSetup"));
    m_pages->addWidget(buildLandlordPage());
    m_pages->addWidget(buildPropertyPage());
    m_pages->addWidget(buildUnitPage());
    m_pages->addWidget(buildFinishPage());
    buildUnitMenu();

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(line);
    layout->addLayout(buildButtons());
    setFixedSize(560, 460);
}

QWidget* TfrmInitialSetup::buildLandlordPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsLandlord"));
    auto* form = new QFormLayout;
    // addRows returns the first-name editor, which showPage focuses on the landlord page.
    m_firstName = ManagerFields::addRows(form, page, m_manager);
    // What is typed goes straight into the manager's row.
    m_manager.onTextEdited(this, [this](const QString& field) { managerFieldEdited(field); });

    auto* role = new QGroupBox(QStringLiteral("What is your role?"), page);
    m_managerOnly = new QRadioButton(QStringLiteral("Manager only"), role);
    m_managerOnly->setObjectName(QStringLiteral("rbManagerOnly"));
    m_ownerManager = new QRadioButton(QStringLiteral("Owner/Manager"), role);
    m_ownerManager->setObjectName(QStringLiteral("rbOwnerManager"));
    // clicked fires only for user clicks, so each click writes and posts the role at once;
    // loadManagerFields' setChecked calls write nothing.
    connect(m_managerOnly, &QRadioButton::clicked, this, [this] { writeRole(ManagerOnly); });
    connect(m_ownerManager, &QRadioButton::clicked, this, [this] { writeRole(OwnerManager); });
    auto* roleLayout = new QHBoxLayout(role);
    roleLayout->addWidget(m_managerOnly);
    roleLayout->addWidget(m_ownerManager);
    roleLayout->addSpacing(12);
    roleLayout->addWidget(
        paragraph(QStringLiteral("This can be changed later if your role changes in the future."), role), 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(QStringLiteral("Landlord"), page));
    layout->addWidget(
        paragraph(QStringLiteral("To get started with Marvane, first enter your name, enter your contact "
                                 "information, and select your role (Manager or Owner)."),
                  page));
    layout->addLayout(form);
    layout->addWidget(role);
    layout->addStretch();
    return page;
}

QWidget* TfrmInitialSetup::buildPropertyPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsProperty"));
    m_propertyName = new QLineEdit(page);
    m_propertyName->setObjectName(QStringLiteral("txtPropertyName"));
    connect(m_propertyName, &QLineEdit::textEdited, this, &TfrmInitialSetup::propertyNameEdited);
    // Leaving the name box tries to post the name, but postPropertyName does nothing until the
    // record has an owner.
    connect(m_propertyName, &QLineEdit::editingFinished, this, &TfrmInitialSetup::postPropertyName);
    m_owners = new QComboBox(page);
    m_owners->setObjectName(QStringLiteral("cboOwner"));
    // activated fires only on the user's choice, not on FillOwnerList's setCurrentIndex, so only a
    // real choice writes the owner.
    connect(m_owners, &QComboBox::activated, this, &TfrmInitialSetup::ownerChosen);
    auto* btnNewOwner = new QPushButton(QStringLiteral("New Owner"), page);
    btnNewOwner->setObjectName(QStringLiteral("btnNewOwner"));
    // No auto-default, so Enter still triggers the default Next button.
    btnNewOwner->setAutoDefault(false);
    connect(btnNewOwner, &QPushButton::clicked, this, &TfrmInitialSetup::btnNewOwnerClick);

    auto* nameForm = new QFormLayout;
    nameForm->addRow(QStringLiteral("Property Name"), m_propertyName);
    auto* ownerRow = new QHBoxLayout;
    ownerRow->addWidget(m_owners, 1);
    ownerRow->addWidget(btnNewOwner);
    auto* ownerForm = new QFormLayout;
    ownerForm->addRow(QStringLiteral("Property Owner"), ownerRow);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(QStringLiteral("Property"), page));
    layout->addWidget(
        paragraph(QStringLiteral("Next, provide some information about the rental property you are "
                                 "managing."),
                  page));
    layout->addSpacing(6);
    layout->addLayout(nameForm);
    layout->addWidget(
        paragraph(QStringLiteral("The Property Name is something like \"Golden Mill\" or \"Duplex\" that "
                                 "describes the rental property you are managing.  The unit(s) you manage "
                                 "in this property will be entered on the next screen."),
                  page));
    layout->addWidget(
        paragraph(QStringLiteral("If you are managing more than one property, you will be able to enter "
                                 "additional properties later."),
                  page));
    layout->addSpacing(6);
    layout->addLayout(ownerForm);
    layout->addSpacing(6);
    layout->addWidget(
        paragraph(QStringLiteral("Now click Next to provide the details for this property and the default "
                                 "information for all this property's units."),
                  page));
    layout->addStretch();
    return page;
}

QWidget* TfrmInitialSetup::buildUnitPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsUnit"));
    // The grid shows tblUnit's Name column under the heading "Unit Description"; double-clicking a
    // row pops up the unit menu at the mouse position.
    m_units =
        new DatasetGrid(m_data.tblUnit, {{QStringLiteral("Name"), QStringLiteral("Unit Description")}}, page);
    m_units->setObjectName(QStringLiteral("grdUnits"));
    connect(m_units, &QAbstractItemView::doubleClicked, this, [this] { m_unitMenu->popup(QCursor::pos()); });

    auto* buttons = new QVBoxLayout;
    // Caption, object name and slot for each side button; the loop below creates and wires each
    // one the same way.
    const QList<std::tuple<QString, QString, void (TfrmInitialSetup::*)()>> commands = {
        {QStringLiteral("&Add Unit"), QStringLiteral("btnAddUnit"), &TfrmInitialSetup::btnAddUnitClick},
        {QStringLiteral("&Delete Unit"), QStringLiteral("btnDeleteUnit"),
         &TfrmInitialSetup::btnDeleteUnitClick},
        {QStringLiteral("&Edit Unit"), QStringLiteral("btnEditUnit"), &TfrmInitialSetup::btnEditUnitClick}};
    for (const auto& [caption, name, command] : commands) {
        auto* button = new QPushButton(caption, page);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* grid = new QHBoxLayout;
    grid->addWidget(m_units, 1);
    grid->addLayout(buttons);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(QStringLiteral("Unit"), page));
    layout->addWidget(
        paragraph(QStringLiteral("Use the table below to add units to the property.  Click the Add Unit "
                                 "button to add a new unit.  If you don't like something about a unit after "
                                 "you have added it, you can edit it by clicking the Edit Unit button."),
                  page));
    layout->addWidget(
        paragraph(QStringLiteral("Unit descriptions are used to differentiate between all the units in "
                                 "the property.  Examples include numbers (302), letters (A), a "
                                 "combination of numbers or letters, or a textual description "
                                 "(basement)."),
                  page));
    layout->addLayout(grid, 1);
    return page;
}

QWidget* TfrmInitialSetup::buildFinishPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsFinish"));
    auto* picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("imgFinish"));
    picture->setPixmap(finishedHousePicture());
    picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageTitle(QStringLiteral("Finish"), page));
    layout->addWidget(
        paragraph(QStringLiteral("You've now completed the setup for your first rental property and "
                                 "unit(s).  You can edit this information, or input additional "
                                 "properties and/or units in the Rentals detail window by clicking on "
                                 "the Rentals button on the toolbar of the main screen."),
                  page));
    layout->addSpacing(6);
    layout->addWidget(
        paragraph(QStringLiteral("You can now proceed to the main screen of Marvane to enter a list of "
                                 "your tenants and enter the contracts you have with each of them."),
                  page));
    layout->addStretch();
    layout->addWidget(picture);
    layout->addStretch();
    return page;
}

QLayout* TfrmInitialSetup::buildButtons() {
    m_btnBack = new QPushButton(QStringLiteral("< < &Back"), this);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setAutoDefault(false);
    m_btnNext = new QPushButton(QStringLiteral("&Next > >"), this);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setDefault(true);
    // Both buttons get the same minimum width, the text width of "Next > >" plus 40 pixels, so the
    // layout does not shift when Next turns into Finish.
    m_btnNext->setMinimumWidth(m_btnNext->fontMetrics().horizontalAdvance(QStringLiteral("Next > >")) + 40);
    m_btnBack->setMinimumWidth(m_btnNext->minimumWidth());
    connect(m_btnBack, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { move(+1); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnBack);
    buttons->addWidget(m_btnNext);
    return buttons;
}

void TfrmInitialSetup::buildUnitMenu() {
    m_unitMenu = new QMenu(this);
    m_unitMenu->setObjectName(QStringLiteral("mnuUnit"));
    m_unitMenu->addAction(QStringLiteral("New Unit"), this, &TfrmInitialSetup::btnAddUnitClick)
        ->setObjectName(QStringLiteral("mnuNewUnit"));
    m_unitMenu->addAction(QStringLiteral("Edit Unit"), this, &TfrmInitialSetup::btnEditUnitClick)
        ->setObjectName(QStringLiteral("mnuEditUnit"));
    m_unitMenu->addAction(QStringLiteral("Delete Unit"), this, &TfrmInitialSetup::btnDeleteUnitClick)
        ->setObjectName(QStringLiteral("mnuDeleteUnit"));
    m_unitMenu->addSeparator();
    // Cancel has no slot; choosing it only closes the menu.
    m_unitMenu->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("mnuUnitCancel"));
    connect(m_unitMenu, &QMenu::aboutToShow, this, &TfrmInitialSetup::prepareUnitMenu);
}

// Runs each time the menu is about to show. Edit and Delete are enabled only when the unit table
// has entered rows; New Unit and Cancel are always enabled.
void TfrmInitialSetup::prepareUnitMenu() {
    const bool entered = hasEnteredRows(*m_data.tblUnit);
    for (QAction* action : m_unitMenu->actions())
        if (!action->isSeparator())
            action->setEnabled(entered || action->objectName() == QLatin1String("mnuNewUnit") ||
                               action->objectName() == QLatin1String("mnuUnitCancel"));
}

// ---- Running it -------------------------------------------------------------

bool TfrmInitialSetup::isSetupNeeded(TfrmData& data) {
    // The units follow the property cursor.
    if (!data.tblBuilding->isOpen())
        data.tblBuilding->open();
    // Setup is needed exactly when the unit cursor has no rows for the current property.
    return data.tblUnit->isEmpty();
}

QKeySequence TfrmInitialSetup::administratorKey() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
}

TfrmInitialSetup::Outcome TfrmInitialSetup::runWizard(TfrmData& data, QWidget* parent,
                                                      const std::function<void()>& rebuildRentalFilter) {
    // The wizard lives on the stack for the length of this call.
    TfrmInitialSetup wizard(data, parent);
    // The callback is optional; the wizard is the connection's context, so the connection ends
    // with the wizard.
    if (rebuildRentalFilter)
        connect(&wizard, &TfrmInitialSetup::rentalFilterNeedsRebuild, &wizard, rebuildRentalFilter);
    platform().showModal(&wizard);
    // Runs in case the dialog closed without going through done(); after done() has already run
    // it, m_closingDone makes this call return at once.
    wizard.finishClosing();
    // The result comes from the saved data, not from the dialog's accept or reject code.
    return wizard.propertyIsNamed() ? Outcome::Completed : Outcome::NotCompleted;
}

TfrmInitialSetup::FirstRunResult
TfrmInitialSetup::runFirstRunCheck(TfrmData& data, QWidget* parent,
                                   const std::function<void()>& rebuildRentalFilter) {
    // NotNeeded when units already exist; EndProgram when the wizard left no named property;
    // otherwise the user's answer chooses AddTenant or NoTenant.
    if (!isSetupNeeded(data))
        return FirstRunResult::NotNeeded;
    if (runWizard(data, parent, rebuildRentalFilter) == Outcome::NotCompleted)
        return FirstRunResult::EndProgram;
    const bool addTenant = platform().confirm(
        QStringLiteral("The next step is to enter your tenants.  Would you like to add a tenant now?"));
    return addTenant ? FirstRunResult::AddTenant : FirstRunResult::NoTenant;
}

int TfrmInitialSetup::pageIndex() const {
    return m_pages->currentIndex();
}

bool TfrmInitialSetup::propertyIsNamed() const {
    // Both tests are needed: the count shows that a building row has been saved, and the cursor's
    // Name shows that the current record has a name. A name typed but never posted (no owner)
    // passes the second test only.
    const int properties =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Building")).toInt();
    return properties > 0 && !m_data.tblBuilding->text(QStringLiteral("Name")).isEmpty();
}

// ---- Activation ---------------------------------------------------------------

void TfrmInitialSetup::showEvent(QShowEvent* event) {
    // FormActivate runs on every show, reloading the fields from the database.
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmInitialSetup::FormActivate() {
    // Loading runs inside DbAction::run so that database failures go through its handling. setText
    // does not emit textEdited, so filling the name box does not start an edit.
    DbAction::run([&] {
        m_data.openRentals();
        m_data.tblBuilding->first();
        loadManagerFields();
        m_propertyName->setText(m_data.tblBuilding->text(QStringLiteral("Name")));
        FillOwnerList();
    });
    // Re-applies the page's buttons and focus for whatever page is current.
    showPage(m_pages->currentIndex());
}

void TfrmInitialSetup::loadManagerFields() {
    m_manager.load(*m_data.sqlManager);
    // A TypeCode equal to ManagerOnly checks Manager only; any other value checks Owner/Manager.
    const bool managerOnly = m_data.sqlManager->fieldValue(QStringLiteral("TypeCode")).toInt() == ManagerOnly;
    m_managerOnly->setChecked(managerOnly);
    m_ownerManager->setChecked(!managerOnly);
}

// ---- The manager ----------------------------------------------------------------

// Typing into the manager fields starts the manager's row when there is none.
void TfrmInitialSetup::beginManagerEdit() {
    // Only a browsing cursor is switched: a new row is appended when there is none, otherwise the
    // current row is edited. A row already in insert or edit is left alone. A new row takes its
    // TypeCode from the radio button checked at that moment.
    TableCursor& manager = *m_data.sqlManager;
    if (manager.state() != TableCursor::State::Browse)
        return;
    if (manager.isEmpty()) {
        manager.append();
        manager.setField(QStringLiteral("TypeCode"), m_managerOnly->isChecked() ? ManagerOnly : OwnerManager);
    } else {
        manager.edit();
    }
}

void TfrmInitialSetup::managerFieldEdited(const QString& field) {
    beginManagerEdit();
    // Each keystroke updates the pending row without posting it; writeRole and finishClosing do
    // the posting.
    m_data.sqlManager->setField(field, m_manager.value(field));
}

void TfrmInitialSetup::writeRole(int typeCode) {
    // Posting saves the whole pending manager row, typed fields included, before the owner query
    // is refreshed; FillOwnerList reads that query next in move. On failure the pending edits are
    // cancelled.
    DbAction::run(
        [&] {
            beginManagerEdit();
            m_data.sqlManager->setField(QStringLiteral("TypeCode"), typeCode);
            m_data.sqlManager->post();
            m_data.sqlOwner->refresh();
        },
        [&] { m_data.sqlManager->cancel(); });
}

// ---- The property and its owner ---------------------------------------------------

// Typing into the property name starts the property's row when there is none.
void TfrmInitialSetup::beginPropertyEdit() {
    // Same rule as beginManagerEdit: only a browsing cursor is switched into append (no row) or
    // edit.
    TableCursor& building = *m_data.tblBuilding;
    if (building.state() != TableCursor::State::Browse)
        return;
    if (building.isEmpty())
        building.append();
    else
        building.edit();
}

void TfrmInitialSetup::propertyNameEdited(const QString& text) {
    beginPropertyEdit();
    // Sets the name on the pending record; nothing is saved here.
    m_data.tblBuilding->setField(QStringLiteral("Name"), text);
}

// A property is saved only together with its owner: until one is chosen the
// typed name waits in the record being edited.
void TfrmInitialSetup::postPropertyName() {
    const TableCursor& building = *m_data.tblBuilding;
    // Nothing is pending while browsing, and without a LandlordID the name stays unposted. A
    // failed post cancels and loses the typed name.
    if (building.state() == TableCursor::State::Browse ||
        building.fieldValue(QStringLiteral("LandlordID")).toLongLong() == 0)
        return;
    DbAction::run([&] { m_data.tblBuilding->post(); }, [&] { m_data.tblBuilding->cancel(); });
}

// The owners as "LastName, FirstName"; the property's owner is selected, else
// the first one. Selecting here writes nothing.
void TfrmInitialSetup::FillOwnerList() {
    // m_ownerIds runs parallel to the combo items, index for index. The property's owner is
    // selected when found; a zero or unknown owner selects the first item, and an empty list
    // selects nothing (-1).
    Dataset& owners = *m_data.sqlOwner;
    m_owners->clear();
    m_ownerIds.clear();
    for (int row = 0; row < owners.rowCount(); ++row) {
        m_owners->addItem(owners.value(row, QStringLiteral("LastName")).toString() + QStringLiteral(", ") +
                          owners.value(row, QStringLiteral("FirstName")).toString());
        m_ownerIds.append(owners.value(row, QStringLiteral("LandlordID")).toLongLong());
    }
    const qint64 owner = m_data.tblBuilding->fieldValue(QStringLiteral("LandlordID")).toLongLong();
    const int index = owner != 0 ? int(m_ownerIds.indexOf(owner)) : -1;
    m_owners->setCurrentIndex(index >= 0 ? index : (m_ownerIds.isEmpty() ? -1 : 0));
}

qint64 TfrmInitialSetup::selectedOwnerId() const {
    const int index = m_owners->currentIndex();
    // Returns 0 when nothing is selected or the index is out of range; leavePropertyPage treats 0
    // as no owner.
    return index >= 0 && index < m_ownerIds.size() ? m_ownerIds[index] : 0;
}

void TfrmInitialSetup::ownerChosen(int index) {
    if (index >= 0 && index < m_ownerIds.size())
        writeOwner(m_ownerIds[index]);
}

void TfrmInitialSetup::writeOwner(qint64 landlordId) {
    DbAction::run(
        [&] {
            beginPropertyEdit();
            m_data.tblBuilding->setField(QStringLiteral("LandLordID"), landlordId);
            m_data.tblBuilding->post();
        },
        [&] { m_data.tblBuilding->cancel(); });
}

void TfrmInitialSetup::btnNewOwnerClick() {
    // The new-owner dialog starts in New mode with cleared fields; nothing changes unless it
    // reports a save.
    TfrmOwner owner(m_data, this);
    owner.setMode(TfrmOwner::Mode::New);
    owner.clearFields();
    platform().showModal(&owner);
    if (!owner.saved())
        return;
    m_data.sqlOwner->refresh();
    m_data.sqlOwner->locate(QStringLiteral("LandlordID"), owner.savedLandlordId());
    FillOwnerList();
    m_owners->setFocus();
    // The new owner is found again by its "LastName, FirstName" text; when two owners share that
    // text, the first match wins. The explicit ownerChosen call is needed because setCurrentIndex
    // does not emit activated, and an index of -1 writes nothing.
    const int index = m_owners->findText(owner.fieldText(QStringLiteral("LastName")) + QStringLiteral(", ") +
                                             owner.fieldText(QStringLiteral("FirstName")),
                                         Qt::MatchExactly);
    m_owners->setCurrentIndex(index);
    ownerChosen(index);
}

// ---- Moving between pages ------------------------------------------------------------

void TfrmInitialSetup::move(int direction) {
    // Leaving the landlord page in either direction posts the role and refills the owner list.
    // Only Next on the property page checks for an owner and a name; Back skips those checks.
    // Stepping past an end accepts the dialog, for example Next on Finish: 3 + 1 = 4, which equals
    // the page count of 4.
    const int page = m_pages->currentIndex();
    if (page == LandlordPage) {
        writeRole(m_managerOnly->isChecked() ? ManagerOnly : OwnerManager);
        FillOwnerList();
    }
    if (page == PropertyPage && direction > 0) {
        if (!leavePropertyPage())
            return;
        if (m_data.tblBuilding->text(QStringLiteral("Name")).isEmpty()) {
            platform().showInformation(
                QStringLiteral("Please enter the name of your rental property before proceeding"));
            m_propertyName->setFocus();
            return;
        }
    }
    const int next = page + direction;
    if (next < 0 || next >= m_pages->count()) {
        done(QDialog::Accepted);
        return;
    }
    showPage(next);
}

// Saves the property with its owner and opens the property dialog on it;
// false when there is no owner to save it with.
bool TfrmInitialSetup::leavePropertyPage() {
    // Moving focus onto Next makes the name box lose focus and emit editingFinished before the
    // explicit post.
    m_btnNext->setFocus();
    postPropertyName();
    const qint64 owner = selectedOwnerId();
    if (owner == 0) {
        // Returns before writeOwner, so without an owner the name stays unposted and the property
        // dialog does not open.
        platform().showError(QStringLiteral("Please specify the owner of this property"));
        m_owners->setFocus();
        return false;
    }
    writeOwner(owner);
    showPropertyDialog();
    return true;
}

void TfrmInitialSetup::showPropertyDialog() {
    // The building is put into edit for the property dialog, which has no Cancel button. The
    // cancel afterwards drops whatever the dialog left unposted and returns the cursor to
    // browsing, so the name box and owner list then reload from the stored record.
    TableCursor& building = *m_data.tblBuilding;
    DbAction::run([&] {
        building.edit();
        TfrmNewProperty dialog(m_data, this);
        dialog.hideCancelButton();
        platform().showModal(&dialog);
    });
    building.cancel();
    m_propertyName->setText(building.text(QStringLiteral("Name")));
    FillOwnerList();
}

void TfrmInitialSetup::showPage(int index) {
    m_pages->setCurrentIndex(index);
    // Back is disabled only on the first page, and the Next caption reads Finish only on the last.
    // Each page change moves the unit cursor back to its first row.
    m_btnBack->setEnabled(index != LandlordPage);
    m_btnNext->setText(index == FinishPage ? QStringLiteral("&Finish") : QStringLiteral("&Next > >"));
    m_data.tblUnit->first();
    switch (index) {
    case LandlordPage:
        m_firstName->setFocus();
        break;
    case PropertyPage:
        m_propertyName->setFocus();
        break;
    case UnitPage:
        m_units->setFocus();
        break;
    default:
        m_btnNext->setFocus();
        break;
    }
}

// ---- Units -----------------------------------------------------------------------------

void TfrmInitialSetup::btnAddUnitClick() {
    // A unit needs a property row to belong to. The dialog works on the appended row, and the
    // cancel afterwards drops anything the dialog did not post.
    if (m_data.tblBuilding->isEmpty())
        return;
    m_data.tblUnit->append();
    TfrmNewUnit dialog(m_data, this);
    platform().showModal(&dialog);
    m_data.tblUnit->cancel();
}

void TfrmInitialSetup::btnEditUnitClick() {
    // Editing requires a unit row; as with adding, the cancel afterwards drops anything the dialog
    // left unposted.
    if (m_data.tblUnit->isEmpty())
        return;
    m_data.tblUnit->edit();
    TfrmNewUnit dialog(m_data, this);
    platform().showModal(&dialog);
    m_data.tblUnit->cancel();
}

void TfrmInitialSetup::btnDeleteUnitClick() {
    TableCursor& units = *m_data.tblUnit;
    // The confirmation names the current unit; the removal runs inside a transaction within
    // DbAction::run.
    if (!hasEnteredRows(units)) {
        platform().showInformation(QStringLiteral("You have not entered any units to delete"));
        return;
    }
    if (!platform().confirm(QStringLiteral("Are you sure you want to delete unit \"") +
                            units.text(QStringLiteral("Name")) + QStringLiteral("\"?")))
        return;
    DbAction::run([&] {
        // The unit's contracts go with it (schema trigger).
        Transaction transaction(units.database());
        units.remove();
        transaction.commit();
    });
}

// ---- Closing ----------------------------------------------------------------------------

bool TfrmInitialSetup::setupIsIncomplete() const {
    // The setup counts as incomplete while no named property is saved, as propertyIsNamed decides.
    return !propertyIsNamed();
}

void TfrmInitialSetup::done(int result) {
    // A waiting name is posted first so that a property with an owner counts as complete. When the
    // setup is incomplete and the user declines, the dialog stays open; every close that goes
    // through done, accept or reject, meets this check.
    postPropertyName();
    if (setupIsIncomplete() &&
        !platform().confirm(
            QStringLiteral("You have not completed the Marvane setup.\r\rDo you want to close Marvane "
                           "and complete the setup another time?")))
        return;
    finishClosing();
    QDialog::done(result);
}

void TfrmInitialSetup::finishClosing() {
    // Guarded so that the refreshes run once, whether reached from done or from runWizard.
    if (m_closingDone)
        return;
    m_closingDone = true;
    DbAction::run([&] {
        // Listeners rebuild the rental filter first; then the unit and building queries are
        // refreshed, any pending manager row is posted, and the landlord table is refreshed last.
        emit rentalFilterNeedsRebuild();
        m_data.tblAllUnit->refresh();
        m_data.sqlActiveUnits->refresh();
        m_data.sqlBuildingWithUnit->refresh();
        m_data.sqlBuildingUnit->refresh();
        // A name typed for a property that never got its owner is not kept.
        m_data.tblBuilding->cancel();
        if (m_data.sqlManager->state() != TableCursor::State::Browse)
            m_data.sqlManager->post();
        m_data.tblLandlord->refresh();
    });
}
