#include "contracts/edit_contract_dialog.h"

#include "app/main_window.h"
#include "common/regional.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/vorn_mask.h"
#include "contracts/contract_chart_window.h"
#include "contracts/contract_comment_dialog.h"
#include "contracts/contract_posting.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_validation.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "property/unit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

#include <memory>

namespace {

QDateEdit* dateEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(Regional::shortDateFormat());
    return edit;
}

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

QLabel* label(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

} // namespace

TfrmEditContract::TfrmEditContract(Mode mode, TableCursor& contracts, Dataset& properties, Dataset& units,
                                   qint64 tenantId, const QString& tenantName, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_contracts(contracts), m_properties(properties), m_units(units),
      m_tenantId(tenantId), m_tenantName(tenantName) {
    setObjectName(QStringLiteral("frmEditContract"));
    setWindowTitle(QStringLiteral("Contract with ") + tenantName);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // The comment and the for-sale flag belong to contracts already written.
    btnComment->setVisible(mode == Mode::Edit);
    chkForSale->setVisible(mode == Mode::Edit);
    spdbtnCalendar->setVisible(programSettings().isVizEdition());
    fillProperties();
}

// ---------------------------------------------------------------------------
// Layout

void TfrmEditContract::buildLayout() {
    auto* left = new QVBoxLayout;
    left->addWidget(buildGeneral());
    left->addWidget(buildAccommodations());
    left->addWidget(buildTerm(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildLateFees());
    right->addWidget(buildUtilities());
    right->addWidget(buildDeposit());
    right->addStretch();

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditContract::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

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
    dtpContractDate = dateEdit(group, QStringLiteral("dtpContractDate"));
    btnComment = new QToolButton(group);
    btnComment->setObjectName(QStringLiteral("btnComment"));
    btnComment->setText(QStringLiteral("..."));
    btnComment->setToolTip(QStringLiteral("Comment"));
    connect(btnComment, &QToolButton::clicked, this, &TfrmEditContract::btnCommentClick);
    chkForSale = checkBox(group, QStringLiteral("This contract is for sale"), QStringLiteral("chkForSale"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(label(group, QStringLiteral("Contract Date")));
    row->addWidget(dtpContractDate);
    row->addWidget(btnComment);
    row->addWidget(chkForSale);
    row->addStretch();
    return group;
}

QWidget* TfrmEditContract::buildAccommodations() {
    auto* group = new QGroupBox(QStringLiteral("Rental and Parking Accommodations"), this);
    group->setObjectName(QStringLiteral("grpAccommodations"));
    cboProperty = new QComboBox(group);
    cboProperty->setObjectName(QStringLiteral("cboProperty"));
    cboUnit = new QComboBox(group);
    cboUnit->setObjectName(QStringLiteral("cboUnit"));
    cboBedroom = new QComboBox(group);
    cboBedroom->setObjectName(QStringLiteral("cboBedroom"));
    lblNoBedrooms = new QLabel(QStringLiteral("This Unit has no <a href=\"bedrooms\">bedrooms</a>."), group);
    lblNoBedrooms->setObjectName(QStringLiteral("lblNoBedrooms"));
    lblNoBedrooms->setTextFormat(Qt::RichText);
    lblNoBedrooms->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblNoBedrooms->hide();
    connect(lblNoBedrooms, &QLabel::linkActivated, this, [this] { lblNoBedroomsLinkClick(); });
    chkParking = checkBox(
        group, QStringLiteral("This rental provides one off-street parking space for the tenant's vehicle."),
        QStringLiteral("chkParking"));
    connect(cboProperty, &QComboBox::currentIndexChanged, this, [this] { cboPropertyChange(); });
    connect(cboUnit, &QComboBox::currentIndexChanged, this, [this] { cboUnitChange(); });
    connect(cboBedroom, &QComboBox::currentIndexChanged, this, [this] { cboBedroomChange(); });

    auto* grid = new QGridLayout(group);
    grid->addWidget(label(group, QStringLiteral("Property")), 0, 0);
    grid->addWidget(cboProperty, 0, 1);
    grid->addWidget(label(group, QStringLiteral("Unit")), 1, 0);
    grid->addWidget(cboUnit, 1, 1);
    grid->addWidget(label(group, QStringLiteral("Bedroom")), 2, 0);
    auto* bedroom = new QHBoxLayout;
    bedroom->addWidget(cboBedroom, 1);
    bedroom->addWidget(lblNoBedrooms, 1);
    grid->addLayout(bedroom, 2, 1);
    grid->addWidget(chkParking, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* TfrmEditContract::buildTerm() {
    auto* group = new QGroupBox(QStringLiteral("Term of Contract"), this);
    group->setObjectName(QStringLiteral("grpTerm"));
    dtpBeginDate = dateEdit(group, QStringLiteral("dtpBeginDate"));
    dtpEndDate = dateEdit(group, QStringLiteral("dtpEndDate"));
    connect(dtpBeginDate, &QDateEdit::editingFinished, this, &TfrmEditContract::dtpBeginDateExit);
    connect(dtpEndDate, &QDateEdit::editingFinished, this, &TfrmEditContract::dtpEndDateExit);
    spdbtnCalendar = new QToolButton(group);
    spdbtnCalendar->setObjectName(QStringLiteral("spdbtnCalendar"));
    spdbtnCalendar->setText(QStringLiteral("Calendar"));
    spdbtnCalendar->setToolTip(QStringLiteral("VIZ Academic Calendar"));
    connect(spdbtnCalendar, &QToolButton::clicked, this, [] {
        if (TfrmMain* main = TfrmMain::instance())
            main->Schedule1Click();
    });
    ntmskRentDueDay = numberMask(group, QStringLiteral("ntmskRentDueDay"), 1, 31);
    ntmskSSRent = moneyMask(group, QStringLiteral("ntmskSSRent"));
    ntmskFWRent = moneyMask(group, QStringLiteral("ntmskFWRent"));
    rdoSimple = new QRadioButton(QStringLiteral("Simple"), group);
    rdoSimple->setObjectName(QStringLiteral("rdoSimple"));
    rdoComplex = new QRadioButton(QStringLiteral("Complex"), group);
    rdoComplex->setObjectName(QStringLiteral("rdoComplex"));
    rdoSimple->setChecked(true);
    connect(rdoSimple, &QRadioButton::toggled, this, [this] { rdoRentClick(); });

    pnlRents = new QWidget(group);
    pnlRents->setObjectName(QStringLiteral("pnlRents"));
    auto* rents = new QGridLayout(pnlRents);
    rents->setContentsMargins(0, 0, 0, 0);
    rents->addWidget(label(pnlRents, QStringLiteral("S/S Rent")), 0, 0);
    rents->addWidget(ntmskSSRent, 0, 1);
    rents->addWidget(label(pnlRents, QStringLiteral("F/W Rent")), 1, 0);
    rents->addWidget(ntmskFWRent, 1, 1);
    rents->setColumnStretch(2, 1);

    pnlComplex = new QWidget(group);
    pnlComplex->setObjectName(QStringLiteral("pnlComplex"));
    grdComplexRent = new QTableWidget(0, 2, pnlComplex);
    grdComplexRent->setObjectName(QStringLiteral("grdComplexRent"));
    grdComplexRent->setHorizontalHeaderLabels({QStringLiteral("Due Date"), QStringLiteral("Rent")});
    grdComplexRent->horizontalHeader()->setStretchLastSection(true);
    grdComplexRent->verticalHeader()->hide();
    grdComplexRent->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdComplexRent->setSelectionMode(QAbstractItemView::SingleSelection);
    grdComplexRent->setMinimumHeight(90);
    connect(grdComplexRent, &QTableWidget::cellChanged, this, &TfrmEditContract::scheduleItemChanged);
    btnInsertRent = new QPushButton(QStringLiteral("+"), pnlComplex);
    btnInsertRent->setObjectName(QStringLiteral("btnInsertRent"));
    btnInsertRent->setToolTip(QStringLiteral("Insert"));
    btnDeleteRent = new QPushButton(QStringLiteral("-"), pnlComplex);
    btnDeleteRent->setObjectName(QStringLiteral("btnDeleteRent"));
    btnDeleteRent->setToolTip(QStringLiteral("Delete"));
    for (QPushButton* button : {btnInsertRent, btnDeleteRent}) {
        button->setFixedWidth(28);
        button->setAutoDefault(false);
    }
    connect(btnInsertRent, &QPushButton::clicked, this, &TfrmEditContract::btnInsertRentClick);
    connect(btnDeleteRent, &QPushButton::clicked, this, &TfrmEditContract::btnDeleteRentClick);
    auto* complexButtons = new QVBoxLayout;
    complexButtons->addWidget(btnInsertRent);
    complexButtons->addWidget(btnDeleteRent);
    complexButtons->addStretch();
    auto* complex = new QHBoxLayout(pnlComplex);
    complex->setContentsMargins(0, 0, 0, 0);
    complex->addWidget(grdComplexRent, 1);
    complex->addLayout(complexButtons);
    pnlComplex->hide();

    auto* layout = new QVBoxLayout(group);
    auto* dates = new QHBoxLayout;
    dates->addWidget(label(group, QStringLiteral("Begin Date")));
    dates->addWidget(dtpBeginDate);
    dates->addWidget(label(group, QStringLiteral("End Date")));
    dates->addWidget(dtpEndDate);
    dates->addWidget(spdbtnCalendar);
    dates->addStretch();
    auto* due = new QHBoxLayout;
    due->addWidget(label(group, QStringLiteral("Rent is due in advance on the")));
    due->addWidget(ntmskRentDueDay);
    due->addWidget(label(group, QStringLiteral("day of each month.")));
    due->addStretch();
    auto* kind = new QHBoxLayout;
    kind->addWidget(rdoSimple);
    kind->addWidget(rdoComplex);
    kind->addStretch();
    layout->addLayout(dates);
    layout->addLayout(due);
    layout->addLayout(kind);
    layout->addWidget(pnlRents);
    layout->addWidget(pnlComplex, 1);
    return group;
}

QWidget* TfrmEditContract::buildLateFees() {
    auto* group = new QGroupBox(QStringLiteral("Late Fees"), this);
    group->setObjectName(QStringLiteral("grpLateFees"));
    ntmskGracePeriod = numberMask(group, QStringLiteral("ntmskGracePeriod"), 5, 100);
    ntmskLateFee = moneyMask(group, QStringLiteral("ntmskLateFee"));
    ntmskDailyLateFee = moneyMask(group, QStringLiteral("ntmskDailyLateFee"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(label(group, QStringLiteral("If rent is not paid within")), 0, 0);
    layout->addWidget(ntmskGracePeriod, 0, 1);
    layout->addWidget(label(group, QStringLiteral("days after it is due, tenant will incur a late fee of")),
                      1, 0);
    layout->addWidget(ntmskLateFee, 1, 1);
    layout->addWidget(label(group, QStringLiteral("plus")), 2, 0, Qt::AlignRight);
    layout->addWidget(ntmskDailyLateFee, 2, 1);
    layout->addWidget(label(group, QStringLiteral("for each additional day the rent is unpaid.")), 3, 0, 1,
                      2);
    return group;
}

QWidget* TfrmEditContract::buildUtilities() {
    auto* group = new QGroupBox(QStringLiteral("Utilities"), this);
    group->setObjectName(QStringLiteral("grpUtilities"));
    chkGas = checkBox(group, QStringLiteral("Gas"), QStringLiteral("chkGas"));
    chkElectricity = checkBox(group, QStringLiteral("Electricity"), QStringLiteral("chkElectricity"));
    chkGarbage = checkBox(group, QStringLiteral("Garbage"), QStringLiteral("chkGarbage"));
    chkWater = checkBox(group, QStringLiteral("Water"), QStringLiteral("chkWater"));
    chkSewer = checkBox(group, QStringLiteral("Sewer"), QStringLiteral("chkSewer"));
    chkTelephone = checkBox(group, QStringLiteral("Telephone"), QStringLiteral("chkTelephone"));
    chkInternet = checkBox(group, QStringLiteral("Internet"), QStringLiteral("chkInternet"));
    chkCable = checkBox(group, QStringLiteral("Cable"), QStringLiteral("chkCable"));
    auto* keptIn = new QGroupBox(QStringLiteral("Kept in name of"), group);
    keptIn->setObjectName(QStringLiteral("grpKeptInNameOf"));
    rdoLandlord = new QRadioButton(QStringLiteral("Landlord"), keptIn);
    rdoLandlord->setObjectName(QStringLiteral("rdoLandlord"));
    rdoTenant = new QRadioButton(QStringLiteral("Tenant"), keptIn);
    rdoTenant->setObjectName(QStringLiteral("rdoTenant"));
    rdoLandlord->setChecked(true);
    auto* keptLayout = new QHBoxLayout(keptIn);
    keptLayout->addWidget(rdoLandlord);
    keptLayout->addWidget(rdoTenant);
    auto* layout = new QGridLayout(group);
    const QList<QCheckBox*> boxes{chkGas,   chkElectricity, chkGarbage,  chkWater,
                                  chkSewer, chkTelephone,   chkInternet, chkCable};
    for (int i = 0; i < boxes.size(); ++i)
        layout->addWidget(boxes[i], i / 2, i % 2);
    layout->addWidget(keptIn, 4, 0, 1, 2);
    return group;
}

QWidget* TfrmEditContract::buildDeposit() {
    auto* group = new QGroupBox(QStringLiteral("Rental Deposit"), this);
    group->setObjectName(QStringLiteral("grpDeposit"));
    ntmskDeposit = moneyMask(group, QStringLiteral("ntmskDeposit"));
    dtpDepositDate = dateEdit(group, QStringLiteral("dtpDepositDate"));
    txtCheckNumber = new QLineEdit(group);
    txtCheckNumber->setObjectName(QStringLiteral("txtCheckNumber"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(label(group, QStringLiteral("Deposit")), 0, 0);
    layout->addWidget(ntmskDeposit, 0, 1);
    layout->addWidget(label(group, QStringLiteral("paid on")), 1, 0);
    layout->addWidget(dtpDepositDate, 1, 1);
    layout->addWidget(label(group, QStringLiteral("Chk #")), 2, 0);
    layout->addWidget(txtCheckNumber, 2, 1);
    layout->setColumnStretch(2, 1);
    return group;
}

// ---------------------------------------------------------------------------
// Property, unit and bedroom

void TfrmEditContract::fillProperties() {
    m_filling = true;
    if (!m_properties.isOpen())
        m_properties.open();
    cboProperty->clear();
    for (int row = 0; row < m_properties.rowCount(); ++row)
        cboProperty->addItem(m_properties.value(row, QStringLiteral("Name")).toString(),
                             m_properties.value(row, QStringLiteral("BuildingID")));
    cboProperty->setCurrentIndex(m_properties.currentRow());
    m_filling = false;
    fillUnits();
    applyGraceMinimum();
}

void TfrmEditContract::fillUnits() {
    m_filling = true;
    if (!m_units.isOpen() && m_properties.isOpen())
        m_units.open();
    cboUnit->clear();
    for (int row = 0; row < m_units.rowCount(); ++row)
        cboUnit->addItem(m_units.value(row, QStringLiteral("Name")).toString(),
                         m_units.value(row, QStringLiteral("UnitID")));
    cboUnit->setCurrentIndex(m_units.currentRow());
    m_filling = false;
    m_unit = ContractUnit::load(cboUnit->currentData().toLongLong());
    fillBedrooms();
}

void TfrmEditContract::fillBedrooms() {
    m_filling = true;
    cboBedroom->clear();
    m_bedroomTypes.clear();
    for (const ContractUnit::Bedroom& bedroom : m_unit.bedrooms()) {
        cboBedroom->addItem(bedroom.text);
        m_bedroomTypes << bedroom.type;
    }
    cboBedroom->setCurrentIndex(m_bedroomTypes.isEmpty() ? -1 : 0);
    m_filling = false;
    // Without bedrooms the drop-down gives way to the link to the rentals window.
    const bool none = m_bedroomTypes.isEmpty() && m_unit.unitId != 0;
    cboBedroom->setVisible(!none);
    lblNoBedrooms->setVisible(none);
}

int TfrmEditContract::chosenBedroomType() const {
    const int index = cboBedroom->currentIndex();
    return index >= 0 && index < m_bedroomTypes.size() ? m_bedroomTypes[index] : 0;
}

void TfrmEditContract::applyUnitDefaults() {
    if (m_mode != Mode::New || m_unit.unitId == 0)
        return;
    const int type = chosenBedroomType();
    ntmskSSRent->setMoneyValue(m_unit.ssRent(type));
    ntmskFWRent->setMoneyValue(m_unit.fwRent(type));
    chkGas->setChecked(m_unit.gas);
    chkElectricity->setChecked(m_unit.electricity);
    chkWater->setChecked(m_unit.water);
    chkGarbage->setChecked(m_unit.garbage);
    chkSewer->setChecked(m_unit.sewer);
    chkTelephone->setChecked(m_unit.telephone);
    chkInternet->setChecked(m_unit.internet);
    chkCable->setChecked(m_unit.cable);
    (m_unit.utilitiesTenant ? rdoTenant : rdoLandlord)->setChecked(true);
}

// Family contracts may have no grace period; all others have at least five days.
void TfrmEditContract::applyGraceMinimum() {
    const bool family = m_properties.flag(QStringLiteral("FamilyContract"));
    ntmskGracePeriod->setMinimumValue(family ? 0 : 5);
}

void TfrmEditContract::cboPropertyChange() {
    if (m_filling)
        return;
    try {
        m_properties.setCurrentRow(cboProperty->currentIndex());
        fillUnits();
        applyGraceMinimum();
        applyUnitDefaults();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

void TfrmEditContract::cboUnitChange() {
    if (m_filling)
        return;
    try {
        m_units.setCurrentRow(cboUnit->currentIndex());
        m_unit = ContractUnit::load(cboUnit->currentData().toLongLong());
        fillBedrooms();
        applyUnitDefaults();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

void TfrmEditContract::cboBedroomChange() {
    if (m_filling)
        return;
    applyUnitDefaults();
}

void TfrmEditContract::selectProperty(qint64 buildingId) {
    const int index = cboProperty->findData(buildingId);
    if (index != cboProperty->currentIndex())
        cboProperty->setCurrentIndex(index);
    else if (index < 0)
        fillUnits();
}

void TfrmEditContract::selectUnit(qint64 unitId) {
    const int index = cboUnit->findData(unitId);
    if (index >= 0 && index != cboUnit->currentIndex())
        cboUnit->setCurrentIndex(index);
}

// "bedrooms": the rentals window on this property and unit, where bedrooms are entered.
void TfrmEditContract::lblNoBedroomsLinkClick() {
    const qint64 buildingId = cboProperty->currentData().toLongLong();
    const qint64 unitId = cboUnit->currentData().toLongLong();
    TfrmUnit* rentals = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if ((rentals = qobject_cast<TfrmUnit*>(window)))
            break;
    std::unique_ptr<TfrmUnit> ownRentals;
    if (!rentals && TfrmData::instance()) {
        ownRentals = std::make_unique<TfrmUnit>(*TfrmData::instance());
        rentals = ownRentals.get();
    }
    if (!rentals)
        return;
    rentals->requestPositionOnUnit();
    platform().showModal(rentals);
    try {
        // The rentals window may have changed the units: take them again.
        m_properties.refresh();
        fillProperties();
        selectProperty(buildingId);
        selectUnit(unitId);
        m_unit = ContractUnit::load(cboUnit->currentData().toLongLong());
        fillBedrooms();
        applyUnitDefaults();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

// ---------------------------------------------------------------------------
// New and existing contracts

void TfrmEditContract::prepareNew(const QDate& programStart) {
    const QDate today = CurrentDate();
    m_contractId = 0;
    m_pendingComment.clear();
    dtpContractDate->setDate(today);
    chkForSale->setChecked(false);
    if (m_properties.currentRow() < 0 && m_properties.first())
        fillProperties();
    if (cboBedroom->count() > 0)
        cboBedroom->setCurrentIndex(0);
    chkParking->setChecked(false);

    const QDate nextMonth = QDate(programStart.year(), programStart.month(), 1).addMonths(1);
    const QDate begin(nextMonth.year(), nextMonth.month(),
                      qMin(programSettings().RentBeginDay, nextMonth.daysInMonth()));
    dtpBeginDate->setDate(begin);
    dtpEndDate->setDate(begin.addYears(1).addDays(-1));

    ntmskRentDueDay->setNumericValue(1);
    ntmskGracePeriod->setNumericValue(5);
    ntmskLateFee->setMoneyValue(Money());
    ntmskDailyLateFee->setMoneyValue(Money());
    ntmskDeposit->setMoneyValue(Money());
    txtCheckNumber->clear();
    dtpDepositDate->setDate(today);
    rdoSimple->setChecked(true);
    rdoRentClick();
    // Rows left behind by a contract that was never saved do not belong to this one.
    ContractSchedule::removeUnassignedRows();
    applyUnitDefaults();
    loadSchedule();
}

void TfrmEditContract::loadContract(qint64 contractId, const ContractRecord& r) {
    m_contractId = contractId;
    m_pendingComment = r.forSaleComment;
    dtpContractDate->setDate(r.contractDate.isValid() ? r.contractDate : CurrentDate());
    chkForSale->setChecked(r.forSale);
    selectProperty(r.buildingId);
    selectUnit(r.unitId);
    const int bedroom = m_bedroomTypes.indexOf(r.bedroomType);
    if (bedroom >= 0)
        cboBedroom->setCurrentIndex(bedroom);
    chkParking->setChecked(r.provideOffStreetParking);
    dtpBeginDate->setDate(r.beginDate);
    dtpEndDate->setDate(r.endDate);
    ntmskSSRent->setMoneyValue(r.ssRent);
    ntmskFWRent->setMoneyValue(r.fwRent);
    ntmskRentDueDay->setNumericValue(r.rentDueDay);
    ntmskGracePeriod->setNumericValue(r.gracePeriodDays);
    ntmskLateFee->setMoneyValue(r.lateFee);
    ntmskDailyLateFee->setMoneyValue(r.dailyLateFee);
    chkGas->setChecked(r.gas);
    chkElectricity->setChecked(r.electricity);
    chkWater->setChecked(r.water);
    chkGarbage->setChecked(r.garbage);
    chkSewer->setChecked(r.sewer);
    chkTelephone->setChecked(r.telephone);
    chkInternet->setChecked(r.internet);
    chkCable->setChecked(r.cable);
    (r.utilitiesTenant ? rdoTenant : rdoLandlord)->setChecked(true);
    ntmskDeposit->setMoneyValue(r.depositPaid);
    txtCheckNumber->setText(r.depositCheckNumber);
    dtpDepositDate->setDate(r.depositPaidDate.isValid() ? r.depositPaidDate : r.beginDate);
    (r.complex ? rdoComplex : rdoSimple)->setChecked(true);
    rdoRentClick();
    m_scheduleAtOpen = ContractSchedule::rows(contractId);
    loadSchedule();
}

ContractRecord TfrmEditContract::record() const {
    ContractRecord r;
    r.contractDate = dtpContractDate->date();
    r.forSale = chkForSale->isChecked();
    r.forSaleComment = m_pendingComment;
    r.buildingId = cboProperty->currentData().toLongLong();
    r.unitId = cboUnit->currentData().toLongLong();
    r.bedroomType = chosenBedroomType();
    r.provideOffStreetParking = chkParking->isChecked();
    r.beginDate = dtpBeginDate->date();
    r.endDate = dtpEndDate->date();
    r.ssRent = ntmskSSRent->moneyValue();
    r.fwRent = ntmskFWRent->moneyValue();
    r.complex = rdoComplex->isChecked();
    r.rentDueDay = qRound(ntmskRentDueDay->numericValue());
    r.gracePeriodDays = qRound(ntmskGracePeriod->numericValue());
    r.lateFee = ntmskLateFee->moneyValue();
    r.dailyLateFee = ntmskDailyLateFee->moneyValue();
    r.gas = chkGas->isChecked();
    r.electricity = chkElectricity->isChecked();
    r.water = chkWater->isChecked();
    r.garbage = chkGarbage->isChecked();
    r.sewer = chkSewer->isChecked();
    r.telephone = chkTelephone->isChecked();
    r.internet = chkInternet->isChecked();
    r.cable = chkCable->isChecked();
    r.utilitiesTenant = rdoTenant->isChecked();
    r.depositPaid = ntmskDeposit->moneyValue();
    r.depositPaidDate = dtpDepositDate->date();
    r.depositCheckNumber = txtCheckNumber->text();
    return r;
}

// ---------------------------------------------------------------------------
// Dates, rents and the complex schedule

void TfrmEditContract::dtpEndDateExit() {
    if (dtpBeginDate->date() >= dtpEndDate->date())
        dtpBeginDate->setDate(dtpEndDate->date().addDays(-1));
}

void TfrmEditContract::dtpBeginDateExit() {
    if (dtpEndDate->date() <= dtpBeginDate->date())
        dtpEndDate->setDate(dtpBeginDate->date().addDays(1));
}

void TfrmEditContract::rdoRentClick() {
    const bool complex = rdoComplex->isChecked();
    pnlComplex->setVisible(complex);
    pnlRents->setVisible(!complex);
}

qint64 TfrmEditContract::scheduleContractId() const {
    return m_mode == Mode::New ? 0 : m_contractId;
}

void TfrmEditContract::loadSchedule() {
    m_filling = true;
    const QList<ContractSchedule::Row> rows = ContractSchedule::rows(scheduleContractId());
    grdComplexRent->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* due = new QTableWidgetItem(Regional::formatShortDate(rows[row].dueDate));
        due->setData(Qt::UserRole, rows[row].rowId);
        auto* rent = new QTableWidgetItem(rows[row].rentAmount.toNumberString());
        rent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdComplexRent->setItem(row, 0, due);
        grdComplexRent->setItem(row, 1, rent);
    }
    m_filling = false;
}

void TfrmEditContract::scheduleItemChanged(int row, int column) {
    if (m_filling)
        return;
    QTableWidgetItem* due = grdComplexRent->item(row, 0);
    QTableWidgetItem* rent = grdComplexRent->item(row, 1);
    if (!due || !rent)
        return;
    try {
        const QDate dueDate = Regional::parseShortDate(due->text());
        const std::optional<Money> amount = Money::parse(rent->text());
        // Text that is no date or no amount is not stored; the grid shows the row as it was.
        if (dueDate.isValid() && amount)
            ContractSchedule::updateRow(due->data(Qt::UserRole).toLongLong(), dueDate, *amount);
        Q_UNUSED(column);
        loadSchedule();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

void TfrmEditContract::btnInsertRentClick() {
    try {
        const QList<ContractSchedule::Row> rows = ContractSchedule::rows(scheduleContractId());
        const QDate due = rows.isEmpty() ? dtpBeginDate->date() : rows.last().dueDate.addMonths(1);
        ContractSchedule::addRow(scheduleContractId(), due, Money());
        loadSchedule();
        grdComplexRent->setCurrentCell(grdComplexRent->rowCount() - 1, 1);
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

void TfrmEditContract::btnDeleteRentClick() {
    const int row = grdComplexRent->currentRow();
    if (row < 0 || !grdComplexRent->item(row, 0))
        return;
    try {
        ContractSchedule::removeRow(grdComplexRent->item(row, 0)->data(Qt::UserRole).toLongLong());
        loadSchedule();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
}

// ---------------------------------------------------------------------------
// Comment, checks and saving

void TfrmEditContract::btnCommentClick() {
    TfrmContractComment comment(m_pendingComment, this);
    if (platform().showModal(&comment) == QDialog::Accepted)
        m_pendingComment = comment.comment();
}

void TfrmEditContract::showChart(const ContractChartInput& input) {
    // The editor steps out of sight while the chart is shown.
    const double opacity = windowOpacity();
    setWindowOpacity(0.0);
    TfrmContractChart chart(input, parentWidget());
    platform().showModal(&chart);
    setWindowOpacity(opacity);
}

void TfrmEditContract::btnOKClick() {
    const ContractRecord r = record();
    ContractProposal proposal;
    proposal.tenantId = m_tenantId;
    proposal.tenantName = m_tenantName;
    proposal.excludedContract = m_mode == Mode::New ? 0 : m_contractId;
    proposal.buildingId = r.buildingId;
    proposal.unitId = r.unitId;
    proposal.bedroomChosen = m_bedroomTypes.isEmpty() || cboBedroom->currentIndex() >= 0;
    proposal.bedroomType = r.bedroomType;
    proposal.bedroomText = cboBedroom->currentText();
    proposal.propertyName = cboProperty->currentText();
    proposal.unitName = cboUnit->currentText();
    proposal.begin = r.beginDate;
    proposal.end = r.endDate;

    ContractChartInput chart;
    chart.tenantName = m_tenantName;
    chart.excludedContract = proposal.excludedContract;
    chart.showProposed = true;
    chart.proposedBegin = r.beginDate;
    chart.proposedEnd = r.endDate;
    try {
        const ContractCheck check = ContractCheck::of(proposal);
        switch (check.outcome) {
        case ContractCheck::MissingPlace:
            platform().showInformation(check.message);
            return;
        case ContractCheck::TenantClash:
            if (platform().ask(Platform::Icon::Warning, check.message, Platform::Yes | Platform::No) ==
                Platform::Yes) {
                chart.mode = ContractChartInput::Mode::Tenant;
                chart.tenantId = m_tenantId;
                showChart(chart);
            }
            return;
        case ContractCheck::UnitFull:
            if (platform().ask(Platform::Icon::Warning, check.message, Platform::Yes | Platform::No) !=
                Platform::No) {
                chart.mode = ContractChartInput::Mode::Unit;
                chart.unitId = r.unitId;
                chart.unitCaption = proposal.propertyName + QStringLiteral(": ") + proposal.unitName;
                chart.bedCount = m_unit.numberOfSpaces;
                showChart(chart);
            }
            return;
        case ContractCheck::Accepted:
            break;
        }
        m_contractId = ContractPosting::PostContract(m_contracts, r);
    } catch (const DbError& error) {
        platform().showError(error.message());
        return;
    }
    m_saved = true;
    MainOperations::PlayPostSound();
    accept();
}

void TfrmEditContract::done(int result) {
    try {
        // The schedule grid writes at once; a cancelled edit leaves the schedule as it was.
        if (!m_saved && m_contractId != 0)
            ContractSchedule::restoreRows(m_contractId, m_scheduleAtOpen);
        ContractSchedule::removeUnassignedRows();
    } catch (const DbError& error) {
        platform().showError(error.message());
    }
    QDialog::done(result);
}
