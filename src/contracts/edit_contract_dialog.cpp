/*
 * Builds the contract editor dialog, fills its property, unit and bedroom lists from the shared
 * datasets, and, when OK passes the checks, writes the contract together with its complex rent
 * schedule. Plain fields go through m_binding: prepareNew or loadContract loads them from a
 * ContractRecord, and record reads them back. The place comes from the three drop-downs and the
 * chosen bedroom type. m_filling marks refills of the lists and of the schedule grid, so their
 * change signals do not act on half-built contents. The schedule lives in m_schedule and the grid
 * only shows it; btnOKClick checks the numbers, runs ContractCheck and posts the record and
 * schedule together.
 */
#include "contracts/edit_contract_dialog.h"

#include "common/regional.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/link_label.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_display.h"
#include "common/widgets/vorn_mask.h"
#include "common/widgets/wrapped_label.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_comment_dialog.h"
#include "contracts/contract_posting.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_validation.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "data/season.h"
#include "data/table_cursor.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every date field is a DateField, returned as its QDateEdit base for the editingFinished signals
// used below.
QDateEdit* dateEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new DateField(parent);
    edit->setObjectName(objectName);
    return edit;
}

// A whole-number field with no decimals; the range messages in numbersInRange quote these bounds.
TVornMask* numberMask(QWidget* parent, const QString& objectName, double minimum, double maximum) {
    auto* mask = new TVornMask(parent);
    mask->setObjectName(objectName);
    mask->setMaskType(TVornMask::mtNumber);
    mask->setDecimalPlaces(0);
    mask->setMinimumValue(minimum);
    mask->setMaximumValue(maximum);
    mask->setFixedWidth(50);
    return mask;
}

// A currency field with two decimals and no bounds set here.
TVornMask* moneyMask(QWidget* parent, const QString& objectName) {
    auto* mask = new TVornMask(parent);
    mask->setObjectName(objectName);
    mask->setMaskType(TVornMask::mtCurrency);
    mask->setDecimalPlaces(2);
    mask->setFixedWidth(90);
    return mask;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, const QString& objectName) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

// A label whose long text wraps, so that the editor fits an 800 x 600 screen.
QLabel* label(QWidget* parent, const QString& text, bool wrap = false) {
    return wrap ? new WrappedLabel(text, parent) : new QLabel(text, parent);
}

} // namespace

// fillProperties runs last, because it needs the drop-downs and the grace-period field that
// buildLayout creates.
TfrmEditContract::TfrmEditContract(Mode mode, TableCursor& contracts, Dataset& properties, Dataset& units,
                                   qint64 tenantId, const QString& tenantName, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_contracts(contracts), m_properties(properties), m_units(units),
      m_tenantId(tenantId), m_tenantName(tenantName) {
    setObjectName(QStringLiteral("frmEditContract"));
    setWindowTitle(QStringLiteral("Contract with ") + tenantName);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    bindFields();
    // The comment and the for-sale flag belong to contracts already written.
    m_btnComment->setVisible(mode == Mode::Edit);
    m_chkForSale->setVisible(mode == Mode::Edit);
    m_spdbtnCalendar->setVisible(programSettings().isVizEdition());
    fillProperties();
}

// ---------------------------------------------------------------------------
// Layout

void TfrmEditContract::buildLayout() {
    // Two columns of equal width: contract details on the left, where the term takes any spare
    // height, and money and utilities on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(buildGeneral());
    left->addWidget(buildAccommodations());
    left->addWidget(buildTerm(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildLateFees());
    right->addWidget(buildUtilities());
    right->addWidget(buildDeposit());
    right->addStretch();

    // OK is the default button, so Enter in a field saves; Cancel rejects without writing
    // anything.
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TfrmEditContract::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

QWidget* TfrmEditContract::buildGeneral() {
    auto* group = new QGroupBox(QStringLiteral("General"), this);
    group->setObjectName(QStringLiteral("grpGeneral"));
    m_dtpContractDate = dateEdit(group, QStringLiteral("dtpContractDate"));
    // The comment button edits m_pendingComment only; nothing is written until OK.
    m_btnComment = new QToolButton(group);
    m_btnComment->setObjectName(QStringLiteral("btnComment"));
    m_btnComment->setText(QStringLiteral("..."));
    m_btnComment->setToolTip(QStringLiteral("Comment"));
    connect(m_btnComment, &QToolButton::clicked, this, &TfrmEditContract::btnCommentClick);
    m_chkForSale = checkBox(group, QStringLiteral("This contract is for sale"), QStringLiteral("chkForSale"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, QStringLiteral("Contract Date")), 0, 0);
    grid->addWidget(m_dtpContractDate, 0, 1);
    grid->addWidget(m_btnComment, 0, 2);
    grid->addWidget(m_chkForSale, 1, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    return group;
}

QWidget* TfrmEditContract::buildAccommodations() {
    auto* group = new QGroupBox(QStringLiteral("Rental and Parking Accommodations"), this);
    group->setObjectName(QStringLiteral("grpAccommodations"));
    m_cboProperty = new QComboBox(group);
    m_cboProperty->setObjectName(QStringLiteral("cboProperty"));
    m_cboUnit = new QComboBox(group);
    m_cboUnit->setObjectName(QStringLiteral("cboUnit"));
    m_cboBedroom = new QComboBox(group);
    m_cboBedroom->setObjectName(QStringLiteral("cboBedroom"));
    // Long property or unit names do not widen the drop-downs, which keeps the dialog narrow.
    for (QComboBox* list : {m_cboProperty, m_cboUnit, m_cboBedroom})
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // This label replaces the bedroom drop-down for a unit without bedrooms. The handler ignores
    // the link text, so any activation opens the rentals window.
    m_lblNoBedrooms =
        new QLabel(QStringLiteral("This Unit has no <a href=\"bedrooms\">bedrooms</a>."), group);
    m_lblNoBedrooms->setObjectName(QStringLiteral("lblNoBedrooms"));
    m_lblNoBedrooms->setTextFormat(Qt::RichText);
    m_lblNoBedrooms->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_lblNoBedrooms->hide();
    connect(m_lblNoBedrooms, &QLabel::linkActivated, this, [this] { lblNoBedroomsLinkClick(); });
    // The long caption wraps beside its box; a click on it ticks the box.
    m_chkParking = checkBox(group, QString(), QStringLiteral("chkParking"));
    auto* parking = new LinkLabel(
        QStringLiteral("This rental provides one off-street parking space for the tenant's vehicle."), group);
    parking->setObjectName(QStringLiteral("lblParking"));
    parking->setWordWrap(true);
    parking->setBuddy(m_chkParking);
    connect(parking, &LinkLabel::clicked, m_chkParking, &QCheckBox::toggle);
    // The three change handlers return at once while m_filling is set, so only user choices and
    // setCurrentIndex calls made outside a refill cascade to the lists below.
    connect(m_cboProperty, &QComboBox::currentIndexChanged, this, [this] { cboPropertyChange(); });
    connect(m_cboUnit, &QComboBox::currentIndexChanged, this, [this] { cboUnitChange(); });
    connect(m_cboBedroom, &QComboBox::currentIndexChanged, this, [this] { cboBedroomChange(); });

    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, QStringLiteral("Property")), 0, 0);
    grid->addWidget(m_cboProperty, 0, 1);
    grid->addWidget(label(group, QStringLiteral("Unit")), 1, 0);
    grid->addWidget(m_cboUnit, 1, 1);
    grid->addWidget(label(group, QStringLiteral("Bedroom")), 2, 0);
    auto* bedroom = new QHBoxLayout;
    bedroom->addWidget(m_cboBedroom, 1);
    bedroom->addWidget(m_lblNoBedrooms, 1);
    grid->addLayout(bedroom, 2, 1);
    auto* parkingRow = new QHBoxLayout;
    parkingRow->addWidget(m_chkParking, 0, Qt::AlignTop);
    parkingRow->addWidget(parking, 1);
    grid->addLayout(parkingRow, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* TfrmEditContract::buildTerm() {
    auto* group = new QGroupBox(QStringLiteral("Term of Contract"), this);
    group->setObjectName(QStringLiteral("grpTerm"));
    m_dtpBeginDate = dateEdit(group, QStringLiteral("dtpBeginDate"));
    m_dtpEndDate = dateEdit(group, QStringLiteral("dtpEndDate"));
    connect(m_dtpBeginDate, &QDateEdit::editingFinished, this, &TfrmEditContract::dtpBeginDateExit);
    connect(m_dtpEndDate, &QDateEdit::editingFinished, this, &TfrmEditContract::dtpEndDateExit);
    m_spdbtnCalendar = new QToolButton(group);
    m_spdbtnCalendar->setObjectName(QStringLiteral("spdbtnCalendar"));
    m_spdbtnCalendar->setText(QStringLiteral("Calendar"));
    m_spdbtnCalendar->setToolTip(QStringLiteral("VIZ Academic Calendar"));
    connect(m_spdbtnCalendar, &QToolButton::clicked, this, [] { MainOperations::OpenSchoolCalendar(); });
    m_ntmskRentDueDay = numberMask(group, QStringLiteral("ntmskRentDueDay"), 1, 31);
    m_ntmskSSRent = moneyMask(group, QStringLiteral("ntmskSSRent"));
    m_ntmskFWRent = moneyMask(group, QStringLiteral("ntmskFWRent"));
    m_rdoSimple = new QRadioButton(QStringLiteral("Simple"), group);
    m_rdoSimple->setObjectName(QStringLiteral("rdoSimple"));
    m_rdoComplex = new QRadioButton(QStringLiteral("Complex"), group);
    m_rdoComplex->setObjectName(QStringLiteral("rdoComplex"));
    // Simple is the first choice. Only Simple's toggled is connected, yet it fires on either
    // switch, since one button unchecks as the other checks.
    m_rdoSimple->setChecked(true);
    connect(m_rdoSimple, &QRadioButton::toggled, this, [this] { rdoRentClick(); });

    m_pnlRents = new QWidget(group);
    m_pnlRents->setObjectName(QStringLiteral("pnlRents"));
    auto* rents = new QGridLayout(m_pnlRents);
    rents->setContentsMargins(0, 0, 0, 0);
    QLabel* ssCaption = label(m_pnlRents, QStringLiteral("S/S Rent"));
    QLabel* fwCaption = label(m_pnlRents, QStringLiteral("F/W Rent"));
    // The S/S and F/W captions and fields share the tooltip that Season builds for each term.
    for (QWidget* ss : {static_cast<QWidget*>(ssCaption), static_cast<QWidget*>(m_ntmskSSRent)})
        ss->setToolTip(Season::termRentTip(QStringLiteral("SS")));
    for (QWidget* fw : {static_cast<QWidget*>(fwCaption), static_cast<QWidget*>(m_ntmskFWRent)})
        fw->setToolTip(Season::termRentTip(QStringLiteral("FW")));
    rents->addWidget(ssCaption, 0, 0);
    rents->addWidget(m_ntmskSSRent, 0, 1);
    rents->addWidget(fwCaption, 1, 0);
    rents->addWidget(m_ntmskFWRent, 1, 1);
    rents->setColumnStretch(2, 1);

    m_pnlComplex = new QWidget(group);
    m_pnlComplex->setObjectName(QStringLiteral("pnlComplex"));
    // Two columns, due date and rent. The grid only displays m_schedule, and every edit is copied
    // back in scheduleItemChanged.
    m_grdComplexRent = new QTableWidget(0, 2, m_pnlComplex);
    m_grdComplexRent->setObjectName(QStringLiteral("grdComplexRent"));
    m_grdComplexRent->setHorizontalHeaderLabels({QStringLiteral("Due Date"), QStringLiteral("Rent")});
    m_grdComplexRent->horizontalHeader()->setStretchLastSection(true);
    m_grdComplexRent->verticalHeader()->hide();
    m_grdComplexRent->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdComplexRent->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdComplexRent->setMinimumHeight(90);
    // cellChanged passes the row first, and the row is all that scheduleItemChanged takes.
    connect(m_grdComplexRent, &QTableWidget::cellChanged, this, &TfrmEditContract::scheduleItemChanged);
    auto* insertRent = new QPushButton(QStringLiteral("+"), m_pnlComplex);
    insertRent->setObjectName(QStringLiteral("btnInsertRent"));
    insertRent->setToolTip(QStringLiteral("Insert"));
    auto* deleteRent = new QPushButton(QStringLiteral("-"), m_pnlComplex);
    deleteRent->setObjectName(QStringLiteral("btnDeleteRent"));
    deleteRent->setToolTip(QStringLiteral("Delete"));
    for (QPushButton* button : {insertRent, deleteRent}) {
        button->setFixedWidth(28);
        // These buttons are not auto-default, so Enter in the dialog still reaches OK.
        button->setAutoDefault(false);
    }
    connect(insertRent, &QPushButton::clicked, this, &TfrmEditContract::btnInsertRentClick);
    connect(deleteRent, &QPushButton::clicked, this, &TfrmEditContract::btnDeleteRentClick);
    auto* complexButtons = new QVBoxLayout;
    complexButtons->addWidget(insertRent);
    complexButtons->addWidget(deleteRent);
    complexButtons->addStretch();
    auto* complex = new QHBoxLayout(m_pnlComplex);
    complex->setContentsMargins(0, 0, 0, 0);
    complex->addWidget(m_grdComplexRent, 1);
    complex->addLayout(complexButtons);
    // Hidden until Complex is chosen; rdoRentClick swaps it with the simple rents panel.
    m_pnlComplex->hide();

    auto* layout = new QVBoxLayout(group);
    auto* dates = new QGridLayout;
    dates->addWidget(label(group, QStringLiteral("Begin Date")), 0, 0);
    dates->addWidget(m_dtpBeginDate, 0, 1);
    dates->addWidget(label(group, QStringLiteral("End Date")), 1, 0);
    dates->addWidget(m_dtpEndDate, 1, 1);
    dates->addWidget(m_spdbtnCalendar, 1, 2);
    dates->setColumnStretch(3, 1);
    auto* due = new QHBoxLayout;
    due->addWidget(label(group, QStringLiteral("Rent is due in advance on the")));
    due->addWidget(m_ntmskRentDueDay);
    due->addWidget(label(group, QStringLiteral("day of each month.")));
    due->addStretch();
    auto* kind = new QHBoxLayout;
    kind->addWidget(m_rdoSimple);
    kind->addWidget(m_rdoComplex);
    kind->addStretch();
    layout->addLayout(dates);
    layout->addLayout(due);
    layout->addLayout(kind);
    layout->addWidget(m_pnlRents);
    layout->addWidget(m_pnlComplex, 1);
    return group;
}

QWidget* TfrmEditContract::buildLateFees() {
    auto* group = new QGroupBox(QStringLiteral("Late Fees"), this);
    group->setObjectName(QStringLiteral("grpLateFees"));
    // The grace period starts at 5 to 100 days; applyGraceMinimum lowers the minimum to 0 for
    // family-contract properties.
    m_ntmskGracePeriod = numberMask(group, QStringLiteral("ntmskGracePeriod"), 5, 100);
    m_ntmskLateFee = moneyMask(group, QStringLiteral("ntmskLateFee"));
    m_ntmskDailyLateFee = moneyMask(group, QStringLiteral("ntmskDailyLateFee"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(label(group, QStringLiteral("If rent is not paid within")), 0, 0);
    layout->addWidget(m_ntmskGracePeriod, 0, 1);
    layout->addWidget(
        label(group, QStringLiteral("days after it is due, tenant will incur a late fee of"), true), 1, 0);
    layout->addWidget(m_ntmskLateFee, 1, 1);
    layout->addWidget(label(group, QStringLiteral("plus")), 2, 0, Qt::AlignRight);
    layout->addWidget(m_ntmskDailyLateFee, 2, 1);
    layout->addWidget(label(group, QStringLiteral("for each additional day the rent is unpaid."), true), 3, 0,
                      1, 2);
    layout->setColumnStretch(0, 1);
    return group;
}

QWidget* TfrmEditContract::buildUtilities() {
    auto* group = new QGroupBox(QStringLiteral("Utilities"), this);
    group->setObjectName(QStringLiteral("grpUtilities"));
    auto* layout = new QGridLayout(group);
    const QStringList utilities{QStringLiteral("Gas"),      QStringLiteral("Electricity"),
                                QStringLiteral("Garbage"),  QStringLiteral("Water"),
                                QStringLiteral("Sewer"),    QStringLiteral("Telephone"),
                                QStringLiteral("Internet"), QStringLiteral("Cable")};
    // Each utility name is also the suffix of its object name and the field name in m_binding and
    // applyUnitDefaults. The eight boxes fill a two-column grid, row index / 2 and column index %
    // 2, in rows 0 to 3, which leaves row 4 for the landlord or tenant choice.
    for (const QString& utility : utilities) {
        QCheckBox* box = checkBox(group, utility, QStringLiteral("chk") + utility);
        layout->addWidget(box, int(m_utilities.size()) / 2, int(m_utilities.size()) % 2);
        m_utilities.append({box, utility});
    }
    m_rdoLandlord = new QRadioButton(QStringLiteral("Landlord"), group);
    m_rdoLandlord->setObjectName(QStringLiteral("rdoLandlord"));
    m_rdoTenant = new QRadioButton(QStringLiteral("Tenant"), group);
    m_rdoTenant->setObjectName(QStringLiteral("rdoTenant"));
    m_rdoLandlord->setChecked(true);
    auto* keptIn = new QHBoxLayout;
    keptIn->addWidget(label(group, QStringLiteral("Kept in name of")));
    keptIn->addWidget(m_rdoLandlord);
    keptIn->addWidget(m_rdoTenant);
    keptIn->addStretch();
    layout->addLayout(keptIn, 4, 0, 1, 2);
    return group;
}

QWidget* TfrmEditContract::buildDeposit() {
    auto* group = new QGroupBox(QStringLiteral("Rental Deposit"), this);
    group->setObjectName(QStringLiteral("grpDeposit"));
    m_ntmskDeposit = moneyMask(group, QStringLiteral("ntmskDeposit"));
    m_dtpDepositDate = dateEdit(group, QStringLiteral("dtpDepositDate"));
    m_txtCheckNumber = new QLineEdit(group);
    m_txtCheckNumber->setObjectName(QStringLiteral("txtCheckNumber"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(label(group, QStringLiteral("Deposit")), 0, 0);
    layout->addWidget(m_ntmskDeposit, 0, 1);
    layout->addWidget(label(group, QStringLiteral("paid on")), 1, 0);
    layout->addWidget(m_dtpDepositDate, 1, 1);
    layout->addWidget(label(group, QStringLiteral("Chk #")), 2, 0);
    layout->addWidget(m_txtCheckNumber, 2, 1);
    layout->setColumnStretch(2, 1);
    return group;
}

// The plain fields of the contract; the place (property, unit, bedroom) and the
// comment are kept apart, since choosing a place fills the lists below it.
void TfrmEditContract::bindFields() {
    m_binding.add(m_dtpContractDate, QStringLiteral("ContractDate"));
    m_binding.add(m_chkForSale, QStringLiteral("ForSale"));
    m_binding.add(m_chkParking, QStringLiteral("ProvideOffStreetParking"));
    m_binding.add(m_dtpBeginDate, QStringLiteral("BeginDate"));
    m_binding.add(m_dtpEndDate, QStringLiteral("EndDate"));
    m_binding.add(m_ntmskSSRent, QStringLiteral("SSRent"));
    m_binding.add(m_ntmskFWRent, QStringLiteral("FWRent"));
    // Complex and UtilitiesTenant are each held by a pair of radio buttons rather than a check
    // box.
    m_binding.addChoice(m_rdoComplex, m_rdoSimple, QStringLiteral("Complex"));
    // RentDueDay and GracePeriodDays are bound as whole numbers, unlike the other masks, which
    // hold money amounts.
    m_binding.addWholeNumber(m_ntmskRentDueDay, QStringLiteral("RentDueDay"));
    m_binding.addWholeNumber(m_ntmskGracePeriod, QStringLiteral("GracePeriodDays"));
    m_binding.add(m_ntmskLateFee, QStringLiteral("LateFee"));
    m_binding.add(m_ntmskDailyLateFee, QStringLiteral("DailyLateFee"));
    for (const auto& [box, field] : std::as_const(m_utilities))
        m_binding.add(box, field);
    m_binding.addChoice(m_rdoTenant, m_rdoLandlord, QStringLiteral("UtilitiesTenant"));
    m_binding.add(m_ntmskDeposit, QStringLiteral("DepositPaid"));
    m_binding.add(m_dtpDepositDate, QStringLiteral("DepositPaidDate"));
    m_binding.add(m_txtCheckNumber, QStringLiteral("DepositCheckNumber"));
}

// ---------------------------------------------------------------------------
// Property, unit and bedroom

void TfrmEditContract::fillProperties() {
    // m_filling stays set while the list is rebuilt, because clear and addItem move the current
    // index and would otherwise run cboPropertyChange against a half-filled list.
    m_filling = true;
    if (!m_properties.isOpen())
        m_properties.open();
    m_cboProperty->clear();
    for (int row = 0; row < m_properties.rowCount(); ++row)
        m_cboProperty->addItem(m_properties.value(row, QStringLiteral("Name")).toString(),
                               m_properties.value(row, QStringLiteral("BuildingID")));
    // The drop-down follows the dataset's current row; a row of -1 leaves nothing selected.
    m_cboProperty->setCurrentIndex(m_properties.currentRow());
    m_filling = false;
    // Units are refilled after m_filling is cleared, since fillUnits sets and clears the flag
    // itself.
    fillUnits();
    applyGraceMinimum();
}

void TfrmEditContract::fillUnits() {
    m_filling = true;
    if (!m_units.isOpen() && m_properties.isOpen())
        m_units.open();
    m_cboUnit->clear();
    for (int row = 0; row < m_units.rowCount(); ++row)
        m_cboUnit->addItem(m_units.value(row, QStringLiteral("Name")).toString(),
                           m_units.value(row, QStringLiteral("UnitID")));
    m_cboUnit->setCurrentIndex(m_units.currentRow());
    m_filling = false;
    // The unit is reloaded from the database for the current entry; an empty list gives an invalid
    // item, which becomes load(0).
    m_unit = ContractUnit::load(m_cboUnit->currentData().toLongLong());
    fillBedrooms();
}

void TfrmEditContract::fillBedrooms() {
    m_filling = true;
    m_cboBedroom->clear();
    m_bedroomTypes.clear();
    // The drop-down and m_bedroomTypes are filled in step, so an index names the same entry in
    // both.
    for (const ContractUnit::Bedroom& bedroom : m_unit.bedrooms()) {
        m_cboBedroom->addItem(bedroom.text);
        m_bedroomTypes << bedroom.type;
    }
    m_cboBedroom->setCurrentIndex(m_bedroomTypes.isEmpty() ? -1 : 0);
    // A new unit drops any stored bedroom type; loadContract sets it again after this refill.
    m_storedBedroomType = 0;
    m_filling = false;
    // Without bedrooms the drop-down gives way to the link to the rentals window.
    const bool none = m_bedroomTypes.isEmpty() && m_unit.unitId != 0;
    m_cboBedroom->setVisible(!none);
    m_lblNoBedrooms->setVisible(none);
}

int TfrmEditContract::chosenBedroomType() const {
    const int index = m_cboBedroom->currentIndex();
    // A selected entry gives its type. With nothing selected, the stored contract type stands,
    // which is 0 after a refill by fillBedrooms.
    return index >= 0 && index < m_bedroomTypes.size() ? m_bedroomTypes[index] : m_storedBedroomType;
}

bool TfrmEditContract::bedroomIsOffered() const {
    // A unit without bedrooms passes only with type 0, so a stored type 2 on a unit whose double
    // rooms were removed fails until the user picks another. A unit with bedrooms needs an entry
    // selected.
    return m_bedroomTypes.isEmpty() ? chosenBedroomType() == 0 : m_cboBedroom->currentIndex() >= 0;
}

void TfrmEditContract::applyUnitDefaults() {
    // Defaults apply only to new contracts, so moving a written contract to another place keeps
    // its rents and utility flags; with no unit, nothing is set.
    if (m_mode != Mode::New || m_unit.unitId == 0)
        return;
    const int type = chosenBedroomType();
    // Flags go in as the integers 1 or 0. The rents follow the chosen type: a double room takes
    // SSRentDouble and FWRentDouble.
    auto flag = [](bool on) { return QVariant(on ? 1 : 0); };
    m_binding.setValues(QVariantMap{{QStringLiteral("SSRent"), m_unit.ssRent(type).toDb()},
                                    {QStringLiteral("FWRent"), m_unit.fwRent(type).toDb()},
                                    {QStringLiteral("Gas"), flag(m_unit.gas)},
                                    {QStringLiteral("Electricity"), flag(m_unit.electricity)},
                                    {QStringLiteral("Water"), flag(m_unit.water)},
                                    {QStringLiteral("Garbage"), flag(m_unit.garbage)},
                                    {QStringLiteral("Sewer"), flag(m_unit.sewer)},
                                    {QStringLiteral("Telephone"), flag(m_unit.telephone)},
                                    {QStringLiteral("Internet"), flag(m_unit.internet)},
                                    {QStringLiteral("Cable"), flag(m_unit.cable)},
                                    {QStringLiteral("UtilitiesTenant"), flag(m_unit.utilitiesTenant)}});
}

// Family contracts may have no grace period; all others have at least five
// days. The days shown follow the property chosen.
void TfrmEditContract::applyGraceMinimum() {
    const bool family = m_properties.flag(QStringLiteral("FamilyContract"));
    m_ntmskGracePeriod->setMinimumValue(family ? 0 : 5);
    // The value is written back unchanged after the minimum moves; a value now below the minimum
    // is refused by numbersInRange on OK.
    m_ntmskGracePeriod->setNumericValue(m_ntmskGracePeriod->numericValue());
}

void TfrmEditContract::cboPropertyChange() {
    if (m_filling)
        return;
    // The property row moves first, because applyGraceMinimum reads FamilyContract from the
    // current property row. Defaults come last, after fillUnits has loaded m_unit and its
    // bedrooms.
    DbAction::run([&] {
        m_properties.setCurrentRow(m_cboProperty->currentIndex());
        fillUnits();
        applyGraceMinimum();
        applyUnitDefaults();
    });
}

void TfrmEditContract::cboUnitChange() {
    if (m_filling)
        return;
    DbAction::run([&] {
        // The units row follows the choice, and m_unit is loaded before fillBedrooms, which lists
        // that unit's bedrooms.
        m_units.setCurrentRow(m_cboUnit->currentIndex());
        m_unit = ContractUnit::load(m_cboUnit->currentData().toLongLong());
        fillBedrooms();
        applyUnitDefaults();
    });
}

void TfrmEditContract::cboBedroomChange() {
    if (m_filling)
        return;
    // A new bedroom type brings that type's rents, for new contracts only.
    applyUnitDefaults();
}

void TfrmEditContract::selectProperty(qint64 buildingId) {
    // Moving to another entry fires cboPropertyChange, which refills the units. When the id is
    // missing and nothing is selected either, no signal comes, so units are refilled directly. A
    // missing id while an entry is selected moves the index to -1, and the signal then does the
    // refill.
    const int index = m_cboProperty->findData(buildingId);
    if (index != m_cboProperty->currentIndex())
        m_cboProperty->setCurrentIndex(index);
    else if (index < 0)
        fillUnits();
}

void TfrmEditContract::selectUnit(qint64 unitId) {
    // An id not in the list leaves the current unit as it is; a change of index runs
    // cboUnitChange, which loads the unit and its bedrooms.
    const int index = m_cboUnit->findData(unitId);
    if (index >= 0 && index != m_cboUnit->currentIndex())
        m_cboUnit->setCurrentIndex(index);
}

// "bedrooms": the rentals window on this property and unit, where bedrooms are entered.
void TfrmEditContract::lblNoBedroomsLinkClick() {
    // The ids are taken first, because the refill below rebuilds both lists and would lose the
    // current choice.
    const qint64 buildingId = m_cboProperty->currentData().toLongLong();
    const qint64 unitId = m_cboUnit->currentData().toLongLong();
    emit rentalsWindowRequested();
    DbAction::run([&] {
        // The rentals window may have changed the units: take them again.
        m_properties.refresh();
        fillProperties();
        selectProperty(buildingId);
        selectUnit(unitId);
        // The unit is loaded again here because, when selectUnit finds the same index, no change
        // signal fires, yet the unit's bedrooms may have changed.
        m_unit = ContractUnit::load(m_cboUnit->currentData().toLongLong());
        fillBedrooms();
        applyUnitDefaults();
    });
}

// ---------------------------------------------------------------------------
// New and existing contracts

void TfrmEditContract::prepareNew(const QDate& programStart) {
    const QDate today = CurrentDate();
    m_contractId = 0;
    m_pendingComment.clear();
    // With no current property, the dataset moves to its first row and the lists are refilled;
    // when first() returns false, the lists stay as they are.
    if (m_properties.currentRow() < 0 && m_properties.first())
        fillProperties();
    // The first bedroom type is preselected, so the defaults below use it.
    if (m_cboBedroom->count() > 0)
        m_cboBedroom->setCurrentIndex(0);

    // The term starts in the month after programStart, on RentBeginDay clipped to that month's
    // length, and runs one year less a day. A start in March with RentBeginDay 31 begins on April
    // 30 and ends on April 29 of the following year.
    const QDate nextMonth = QDate(programStart.year(), programStart.month(), 1).addMonths(1);
    ContractRecord fresh;
    fresh.contractDate = today;
    fresh.beginDate = QDate(nextMonth.year(), nextMonth.month(),
                            qMin(programSettings().RentBeginDay, nextMonth.daysInMonth()));
    fresh.endDate = fresh.beginDate.addYears(1).addDays(-1);
    fresh.depositPaidDate = today;
    // The fresh record is loaded before applyUnitDefaults, so the unit's rents and utility flags
    // overwrite what the record set.
    m_binding.load(fresh.toFields());
    // rdoRentClick is called directly, so the panel matches the loaded Complex field whatever
    // signals the load sends.
    rdoRentClick();
    applyUnitDefaults();
    m_schedule.clear();
    loadSchedule();
}

void TfrmEditContract::loadContract(qint64 contractId, const ContractRecord& r) {
    m_contractId = contractId;
    m_pendingComment = r.forSaleComment;
    // Property comes before unit, because a change of property refills the unit list in which the
    // unit id is then looked up.
    selectProperty(r.buildingId);
    selectUnit(r.unitId);
    // A bedroom type the unit no longer has stays the contract's until the
    // user chooses another; "&OK" asks for one.
    m_cboBedroom->setCurrentIndex(int(m_bedroomTypes.indexOf(r.bedroomType)));
    // indexOf gives -1 for a type the unit does not offer, which leaves the drop-down blank. The
    // stored type is set after the selections above, because a bedroom refill they trigger resets
    // it to 0.
    m_storedBedroomType = r.bedroomType;
    // Stored values show as they are, in range or not; "&OK" checks them.
    m_binding.load(r.toFields());
    // An empty contract date shows today, an empty deposit date the begin date.
    m_dtpContractDate->setDate(r.contractDate.isValid() ? r.contractDate : CurrentDate());
    m_dtpDepositDate->setDate(r.depositPaidDate.isValid() ? r.depositPaidDate : r.beginDate);
    rdoRentClick();
    // The schedule is read from the database in due-date order and edited in memory until OK.
    m_schedule = ContractSchedule::rows(contractId);
    loadSchedule();
}

ContractRecord TfrmEditContract::record() const {
    // Plain fields come from the binding, and the place and comment from the editor's own state,
    // so a stored bedroom type survives when no entry is chosen.
    ContractRecord r = ContractRecord::fromFields(m_binding.values());
    r.forSaleComment = m_pendingComment;
    r.buildingId = m_cboProperty->currentData().toLongLong();
    r.unitId = m_cboUnit->currentData().toLongLong();
    r.bedroomType = chosenBedroomType();
    return r;
}

// ---------------------------------------------------------------------------
// Dates, rents and the complex schedule

void TfrmEditContract::dtpEndDateExit() {
    // An end date on or before the begin date pulls the begin date to the day before; together,
    // the two exit handlers keep begin strictly before end.
    if (m_dtpBeginDate->date() >= m_dtpEndDate->date())
        m_dtpBeginDate->setDate(m_dtpEndDate->date().addDays(-1));
}

void TfrmEditContract::dtpBeginDateExit() {
    // The mirror rule: a begin date on or after the end date pushes the end date to the next day,
    // so begin and end both on the 10th make the end the 11th.
    if (m_dtpEndDate->date() <= m_dtpBeginDate->date())
        m_dtpEndDate->setDate(m_dtpBeginDate->date().addDays(1));
}

void TfrmEditContract::rdoRentClick() {
    const bool complex = m_rdoComplex->isChecked();
    m_pnlComplex->setVisible(complex);
    m_pnlRents->setVisible(!complex);
}

void TfrmEditContract::loadSchedule() {
    // m_filling keeps setItem from running scheduleItemChanged on rows being rebuilt. Setting the
    // row count first drops rows beyond the schedule and adds empty ones, which the loop then
    // fills.
    m_filling = true;
    m_grdComplexRent->setRowCount(int(m_schedule.size()));
    for (int row = 0; row < m_schedule.size(); ++row) {
        // Dates use the regional short form, so parseShortDate can read an edited cell back.
        auto* due = new QTableWidgetItem(Regional::formatShortDate(m_schedule[row].dueDate));
        auto* rent = new QTableWidgetItem(MoneyDisplay::text(m_schedule[row].rentAmount));
        rent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grdComplexRent->setItem(row, 0, due);
        m_grdComplexRent->setItem(row, 1, rent);
    }
    m_filling = false;
}

// The grid's rows are the editor's schedule in the same order.
void TfrmEditContract::scheduleItemChanged(int row) {
    // Edits made during a reload, and rows out of step with m_schedule, are ignored.
    if (m_filling || row < 0 || row >= m_schedule.size())
        return;
    QTableWidgetItem* due = m_grdComplexRent->item(row, 0);
    QTableWidgetItem* rent = m_grdComplexRent->item(row, 1);
    if (!due || !rent)
        return;
    const QDate dueDate = Regional::parseShortDate(due->text());
    const std::optional<Money> amount = Money::parse(rent->text());
    // Text that is no date or no amount is not taken; the grid shows the row as it was.
    if (dueDate.isValid() && amount) {
        m_schedule[row] = {dueDate, *amount};
        // Sorting moves the edited row to its date's place, and rows of one date keep their order,
        // so a changed date can move the row the user is on.
        ContractSchedule::sortByDueDate(m_schedule);
    }
    // The grid is always reloaded, also when the text was refused, which puts it back in line with
    // m_schedule.
    loadSchedule();
}

void TfrmEditContract::btnInsertRentClick() {
    // A new row falls a month after the last one, or on the begin date for an empty schedule, with
    // a zero rent. It is appended without sorting, since the last row of the sorted schedule has
    // the latest date and the new one is later still.
    const QDate due = m_schedule.isEmpty() ? m_dtpBeginDate->date() : m_schedule.last().dueDate.addMonths(1);
    m_schedule.append({due, Money()});
    loadSchedule();
    // The cursor goes to the new row's rent cell, ready for the amount.
    m_grdComplexRent->setCurrentCell(m_grdComplexRent->rowCount() - 1, 1);
}

void TfrmEditContract::btnDeleteRentClick() {
    // With no current row, nothing is deleted.
    const int row = m_grdComplexRent->currentRow();
    if (row < 0 || row >= m_schedule.size())
        return;
    m_schedule.removeAt(row);
    loadSchedule();
}

// ---------------------------------------------------------------------------
// Comment, checks and saving

void TfrmEditContract::btnCommentClick() {
    // The comment dialog starts from the pending text, and Cancel leaves that text unchanged; the
    // comment is written only with the contract.
    TfrmContractComment comment(m_pendingComment, this);
    if (platform().showModal(&comment) == QDialog::Accepted)
        m_pendingComment = comment.comment();
}

void TfrmEditContract::showChart(const ContractChartInput& input) {
    // The editor steps out of sight while the chart is shown.
    const double opacity = windowOpacity();
    setWindowOpacity(0.0);
    // The chart gets the editor's parent rather than the editor, and the earlier opacity is
    // restored once it closes.
    TfrmContractChart chart(input, parentWidget());
    platform().showModal(&chart);
    setWindowOpacity(opacity);
}

bool TfrmEditContract::passesChecks(const ContractRecord& r) {
    ContractProposal proposal;
    proposal.tenantId = m_tenantId;
    proposal.tenantName = m_tenantName;
    // Only an edit excludes its own contract from the clash and bed counts; a new contract has
    // nothing to exclude.
    proposal.excludedContract = m_mode == Mode::New ? 0 : m_contractId;
    proposal.buildingId = r.buildingId;
    proposal.unitId = r.unitId;
    // bedroomIsOffered counts a stored type the unit no longer offers as no bedroom chosen.
    proposal.bedroomChosen = bedroomIsOffered();
    proposal.bedroomType = r.bedroomType;
    proposal.bedroomText = m_cboBedroom->currentText();
    proposal.propertyName = m_cboProperty->currentText();
    proposal.unitName = m_cboUnit->currentText();
    proposal.begin = r.beginDate;
    proposal.end = r.endDate;

    // The chart input is built for both failure cases; the tenant or unit mode is set only in the
    // case that shows it.
    ContractChartInput chart;
    chart.tenantName = m_tenantName;
    chart.excludedContract = proposal.excludedContract;
    chart.showProposed = true;
    chart.proposedBegin = r.beginDate;
    chart.proposedEnd = r.endDate;
    // ContractCheck::of throws DbError for out-of-range dates; btnOKClick calls this inside
    // DbAction::run.
    const ContractCheck check = ContractCheck::of(proposal);
    switch (check.outcome) {
    case ContractCheck::MissingPlace:
        platform().showInformation(check.message);
        return false;
    case ContractCheck::TenantClash:
        if (platform().ask(Platform::Icon::Warning, check.message, Platform::Yes | Platform::No) ==
            Platform::Yes) {
            chart.mode = ContractChartInput::Mode::Tenant;
            chart.tenantId = m_tenantId;
            showChart(chart);
        }
        return false;
    case ContractCheck::UnitFull:
        if (platform().ask(Platform::Icon::Warning, check.message, Platform::Yes | Platform::No) !=
            Platform::No) {
            chart.mode = ContractChartInput::Mode::Unit;
            chart.unitId = r.unitId;
            chart.unitCaption = proposal.propertyName + QStringLiteral(": ") + proposal.unitName;
            chart.bedCount = m_unit.numberOfSpaces;
            showChart(chart);
        }
        return false;
    case ContractCheck::Accepted:
        break;
    }
    return true;
}

// A number outside its field's range (a stored one, or one left by another
// property's rules) is refused with the range it must lie in.
bool TfrmEditContract::numbersInRange() {
    struct Field {
        TVornMask* mask;
        QString what;
    };
    // Only the two whole-number fields are checked, and each range comes from its mask: a grace
    // period of 3 on a non-family property asks for 5 to 100 days.
    const QList<Field> fields{
        {m_ntmskRentDueDay,
         QStringLiteral("Please enter the day of the month the rent is due, from %1 to %2.")},
        {m_ntmskGracePeriod, QStringLiteral("Please enter a grace period of %1 to %2 days.")}};
    for (const Field& field : fields) {
        if (field.mask->inRange())
            continue;
        platform().showInformation(
            field.what.arg(field.mask->minimumValue()).arg(field.mask->maximumValue()));
        // Focus goes to the first field out of range; any later field waits for the next OK.
        field.mask->setFocus();
        return false;
    }
    return true;
}

void TfrmEditContract::btnOKClick() {
    // The record is taken once, before any check, so the checks and the post see the same values.
    const ContractRecord r = record();
    bool written = false;
    DbAction::run([&] {
        // The range checks run before the database checks, and any failure leaves the lambda with
        // written still false.
        if (!numbersInRange() || !passesChecks(r))
            return;
        // PostContract writes the contract with its schedule, and the id it returns is kept in
        // m_contractId.
        m_contractId = ContractPosting::PostContract(m_contracts, r, m_schedule);
        written = true;
    });
    // Any refusal or failure keeps the dialog open with what was typed.
    if (!written)
        return;
    // m_saved is set only after a successful post.
    m_saved = true;
    MainOperations::PlayPostSound();
    accept();
}
