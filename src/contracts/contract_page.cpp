/*
 * Builds the Contract page and fills it for its caller. A group box holds a stack that switches
 * between a cover panel, with a message and a Write button, and the contract panel, with a count
 * line, one tab per contract and a scrollable, read-only display. A row of command buttons sits
 * below the group box. The page does no data work: clicks go out as signals, and the caller fills
 * the page through showNoContract, showContractTabs, showContract, enableContractButtons and
 * showTenantName. Rebuilding the tabs blocks the tab bar's signals, so contractTabChanged fires
 * only for a tab the user or selectContractTab picks. An event filter turns a double-click
 * anywhere on the display into editRequested.
 */
#include "contracts/contract_page.h"

#include "common/money.h"
#include "common/regional.h"
#include "common/widgets/button_caption.h"
#include "common/widgets/link_label.h"
#include "common/widgets/money_display.h"
#include "contracts/contract_unit.h"
#include "data/dataset.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Value labels are bold and take no text interaction, so a click never starts a text selection on
// them.
QLabel* value(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// The box lets mouse events through to the widget beneath it and never takes focus, so the user
// cannot toggle it. Only setChecked from code changes it, which makes it a display of a stored
// flag.
QCheckBox* readOnlyFlag(QWidget* parent, const QString& caption, const QString& objectName) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A caption that wraps rather than widen the display beyond the page.
QLabel* wrapping(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setWordWrap(true);
    return caption;
}

// Formats the named date field of the dataset's current record as a short regional date.
QString dateText(const Dataset& contract, const char* field) {
    return Regional::formatShortDate(contract.date(QLatin1String(field)));
}

} // namespace

ContractPage::ContractPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsContract"));
    m_grpContract = new QGroupBox(QStringLiteral("Contract"), this);
    m_grpContract->setObjectName(QStringLiteral("grpContract"));
    auto* contractGroupLayout = new QVBoxLayout(m_grpContract);

    // The cover panel for a tenant without a contract.
    m_pnlNoContract = new QWidget(m_grpContract);
    m_pnlNoContract->setObjectName(QStringLiteral("pnlNoContract"));
    m_lblNoContract = new QLabel(m_pnlNoContract);
    m_lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    m_lblNoContract->setAlignment(Qt::AlignCenter);
    QFont large = m_lblNoContract->font();
    // The cover message is 1.3 times the default point size, and bold.
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    m_lblNoContract->setFont(large);
    auto* writeContract = new QPushButton(QStringLiteral("Write a Contract"), m_pnlNoContract);
    writeContract->setObjectName(QStringLiteral("btnWriteContract"));
    // The cover's Write button and the New button both emit writeContractClicked, so one handler
    // serves both.
    connect(writeContract, &QPushButton::clicked, this, &ContractPage::writeContractClicked);
    auto* cover = new QVBoxLayout(m_pnlNoContract);
    cover->addStretch();
    cover->addWidget(m_lblNoContract);
    cover->addWidget(writeContract, 0, Qt::AlignHCenter);
    cover->addStretch();

    // The contract panel: navigation, tabs and the display.
    m_pnlContract = new QWidget(m_grpContract);
    m_pnlContract->setObjectName(QStringLiteral("pnlContract"));
    m_pnlContractNavigation = new QWidget(m_pnlContract);
    m_pnlContractNavigation->setObjectName(QStringLiteral("pnlContractNavigation"));
    m_lblContractCount = new QLabel(m_pnlContractNavigation);
    m_lblContractCount->setObjectName(QStringLiteral("lblContractCount"));
    auto* navigation = new QHBoxLayout(m_pnlContractNavigation);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->addWidget(m_lblContractCount);
    navigation->addStretch();
    m_tabContracts = new QTabBar(m_pnlContract);
    m_tabContracts->setObjectName(QStringLiteral("tabContracts"));
    m_tabContracts->setToolTip(QStringLiteral("Select Contract"));
    // Tabs keep the width of their text and get scroll buttons when there are many, instead of
    // stretching across the bar.
    m_tabContracts->setExpanding(false);
    m_tabContracts->setUsesScrollButtons(true);
    connect(m_tabContracts, &QTabBar::currentChanged, this, &ContractPage::contractTabChanged);
    auto* scroll = new QScrollArea(m_pnlContract);
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the display follows the viewport's width, so wrapping captions wrap.
    // It scrolls only vertically once it is taller than the page.
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildDisplay());
    auto* contractLayout = new QVBoxLayout(m_pnlContract);
    contractLayout->setContentsMargins(0, 0, 0, 0);
    contractLayout->addWidget(m_pnlContractNavigation);
    contractLayout->addWidget(m_tabContracts);
    contractLayout->addWidget(scroll, 1);

    m_pnlContractStack = new QStackedWidget(m_grpContract);
    m_pnlContractStack->setObjectName(QStringLiteral("pnlContractStack"));
    // The stack is switched by widget, never by index, so the order in which the panels are added
    // does not matter.
    m_pnlContractStack->addWidget(m_pnlContract);
    m_pnlContractStack->addWidget(m_pnlNoContract);
    contractGroupLayout->addWidget(m_pnlContractStack, 1);

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    QPushButton* newContract = addButton(QStringLiteral("New"), QStringLiteral("btnNewContract"));
    QPushButton* editContract = addButton(QStringLiteral("Edit"), QStringLiteral("btnEditContract"));
    QPushButton* deleteContract = addButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteContract"));
    QPushButton* exportContract = addButton(QStringLiteral("Export"), QStringLiteral("btnExportContract"));
    QPushButton* transferContract =
        addButton(QStringLiteral("Transfer"), QStringLiteral("btnTransferContract"));
    QPushButton* depositContract = addButton(QStringLiteral("Deposit"), QStringLiteral("btnDepositContract"));
    QPushButton* graphContract = addButton(QStringLiteral("Graph"), QStringLiteral("btnGraphContract"));
    for (QPushButton* button : {newContract, editContract, deleteContract, exportContract, transferContract,
                                depositContract, graphContract})
        buttons->addWidget(button);
    // The buttons in m_contractButtons need a selected contract. Transfer is in m_pendingButtons,
    // stays disabled and has no clicked connection. New is in neither list, so it stays enabled.
    m_contractButtons = {editContract, deleteContract, exportContract, depositContract, graphContract};
    m_pendingButtons = {transferContract};
    connect(newContract, &QPushButton::clicked, this, &ContractPage::writeContractClicked);
    connect(editContract, &QPushButton::clicked, this, &ContractPage::editRequested);
    connect(deleteContract, &QPushButton::clicked, this, &ContractPage::deleteContractClicked);
    connect(graphContract, &QPushButton::clicked, this, &ContractPage::graphContractClicked);
    connect(exportContract, &QPushButton::clicked, this, &ContractPage::exportContractClicked);
    connect(depositContract, &QPushButton::clicked, this, &ContractPage::depositClicked);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grpContract, 1);
    layout->addWidget(m_buttons);
    enableContractButtons(false);
    // The page starts with the contract buttons disabled and the cover showing with no message,
    // until the caller fills it.
    showNoContract(QString());
}

QPushButton* ContractPage::addButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, m_buttons);
    button->setObjectName(objectName);
    keepCaptionWhole(button);
    return button;
}

QWidget* ContractPage::buildDisplay() {
    // The display is built without a parent. QScrollArea::setWidget in the constructor takes it
    // over.
    auto* d = new QWidget;
    d->setObjectName(QStringLiteral("pnlContractDisplay"));

    auto* general = new QHBoxLayout;
    general->addWidget(new QLabel(QStringLiteral("Contract Date"), d));
    m_lblContractDate = value(d, QStringLiteral("lblContractDate"));
    general->addWidget(m_lblContractDate);
    general->addStretch();
    // The for-sale flag and the transfer symbol get their own line, so that the
    // display fits beside the tenant pane in an 800-pixel window.
    auto* saleLine = new QHBoxLayout;
    m_chkForSale = readOnlyFlag(d, QStringLiteral("This contract is for sale"), QStringLiteral("chkForSale"));
    saleLine->addWidget(m_chkForSale);
    // The transfer symbol stays hidden until showContract receives the name of a source contract.
    // A click on it emits transferDetailsRequested.
    m_imgTransfer = new LinkLabel(QStringLiteral("\u21C4"), d);
    m_imgTransfer->setObjectName(QStringLiteral("imgTransfer"));
    QFont symbol = m_imgTransfer->font();
    symbol.setPointSizeF(symbol.pointSizeF() * 1.5);
    m_imgTransfer->setFont(symbol);
    m_imgTransfer->hide();
    connect(m_imgTransfer, &LinkLabel::clicked, this, &ContractPage::transferDetailsRequested);
    saleLine->addWidget(m_imgTransfer);
    saleLine->addStretch();

    auto* rental = new QGroupBox(QStringLiteral("Rental and Parking Accommodations"), d);
    auto* rentalGrid = new QGridLayout(rental);
    m_lblProperty = value(rental, QStringLiteral("lblProperty"));
    m_lblUnit = value(rental, QStringLiteral("lblUnit"));
    m_lblBedroom = value(rental, QStringLiteral("lblBedroom"));
    m_lblParking = new QLabel(rental);
    m_lblParking->setObjectName(QStringLiteral("lblParking"));
    rentalGrid->addWidget(new QLabel(QStringLiteral("Property"), rental), 0, 0);
    rentalGrid->addWidget(m_lblProperty, 0, 1);
    rentalGrid->addWidget(new QLabel(QStringLiteral("Unit"), rental), 1, 0);
    rentalGrid->addWidget(m_lblUnit, 1, 1);
    rentalGrid->addWidget(new QLabel(QStringLiteral("Bedroom"), rental), 2, 0);
    rentalGrid->addWidget(m_lblBedroom, 2, 1);
    rentalGrid->addWidget(m_lblParking, 3, 0, 1, 2);
    rentalGrid->setColumnStretch(1, 1);

    auto* term = new QGroupBox(QStringLiteral("Term of Contract"), d);
    auto* termGrid = new QGridLayout(term);
    m_lblBeginDate = value(term, QStringLiteral("lblBeginDate"));
    m_lblEndDate = value(term, QStringLiteral("lblEndDate"));
    m_lblSSRent = value(term, QStringLiteral("lblSSRent"));
    m_lblFWRent = value(term, QStringLiteral("lblFWRent"));
    m_lblRentDueDay = value(term, QStringLiteral("lblRentDueDay"));
    termGrid->addWidget(new QLabel(QStringLiteral("Begin Date"), term), 0, 0);
    termGrid->addWidget(m_lblBeginDate, 0, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("End Date"), term), 1, 0);
    termGrid->addWidget(m_lblEndDate, 1, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("Spring / Summer Rent"), term), 2, 0);
    termGrid->addWidget(m_lblSSRent, 2, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("Fall / Winter Rent"), term), 3, 0);
    termGrid->addWidget(m_lblFWRent, 3, 1);
    auto* due = new QHBoxLayout;
    due->addWidget(wrapping(QStringLiteral("Rent is due in advance on the"), term));
    due->addWidget(m_lblRentDueDay);
    due->addWidget(wrapping(QStringLiteral("day of each month."), term));
    due->addStretch();
    termGrid->addLayout(due, 4, 0, 1, 3);
    m_pnlComplexSchedule = new QGroupBox(QStringLiteral("Complex Rent Payment Schedule"), term);
    m_pnlComplexSchedule->setObjectName(QStringLiteral("pnlComplexSchedule"));
    m_lblComplexSchedule = new QLabel(m_pnlComplexSchedule);
    m_lblComplexSchedule->setObjectName(QStringLiteral("lblComplexSchedule"));
    auto* scheduleLayout = new QVBoxLayout(m_pnlComplexSchedule);
    scheduleLayout->addWidget(m_lblComplexSchedule);
    m_pnlComplexSchedule->hide();
    termGrid->addWidget(m_pnlComplexSchedule, 5, 0, 1, 3);
    termGrid->setColumnStretch(2, 1);

    auto* fees = new QGroupBox(QStringLiteral("Late Fees"), d);
    auto* feesLayout = new QGridLayout(fees);
    m_lblGracePeriod = value(fees, QStringLiteral("lblGracePeriod"));
    m_lblLateFee = value(fees, QStringLiteral("lblLateFee"));
    m_lblDailyLateFee = value(fees, QStringLiteral("lblDailyLateFee"));
    auto* feeLine = new QHBoxLayout;
    feeLine->addWidget(wrapping(QStringLiteral("If rent is not paid within"), fees));
    feeLine->addWidget(m_lblGracePeriod);
    feeLine->addWidget(wrapping(QStringLiteral("days after it is due, tenant"), fees));
    feeLine->addStretch();
    auto* feeLine2 = new QHBoxLayout;
    feeLine2->addWidget(wrapping(QStringLiteral("will incur a late fee of "), fees));
    feeLine2->addWidget(m_lblLateFee);
    feeLine2->addWidget(new QLabel(QStringLiteral("plus"), fees));
    feeLine2->addWidget(m_lblDailyLateFee);
    feeLine2->addStretch();
    feesLayout->addLayout(feeLine, 0, 0);
    feesLayout->addLayout(feeLine2, 1, 0);
    auto* feeLine3 =
        new QLabel(QStringLiteral("for each additional day the rent continues to be unpaid."), fees);
    feeLine3->setWordWrap(true);
    feesLayout->addWidget(feeLine3, 2, 0);

    auto* utilities = new QGroupBox(QStringLiteral("Utilities"), d);
    auto* utilityGrid = new QGridLayout(utilities);
    const QStringList names{QStringLiteral("Gas"),      QStringLiteral("Electricity"),
                            QStringLiteral("Water"),    QStringLiteral("Garbage"),
                            QStringLiteral("Sewer"),    QStringLiteral("Telephone"),
                            QStringLiteral("Internet"), QStringLiteral("Cable")};
    for (int i = 0; i < names.size(); ++i) {
        // Each box's object name is "chk" plus its caption, for example "chkGas". Two to a row: i
        // = 5 (Telephone) lands at row 2, column 1. The eight flags fill rows 0 to 3, so the
        // tenant line goes on row 4.
        QCheckBox* flag = readOnlyFlag(utilities, names[i], QStringLiteral("chk") + names[i]);
        // The order of m_utilityFlags follows names, and showContract relies on that order when it
        // sets them by index.
        m_utilityFlags << flag;
        utilityGrid->addWidget(flag, i / 2, i % 2);
    }
    m_lblUtilitiesTenant = new QLabel(utilities);
    m_lblUtilitiesTenant->setObjectName(QStringLiteral("lblUtilitiesTenant"));
    utilityGrid->addWidget(m_lblUtilitiesTenant, 4, 0, 1, 2);

    auto* deposit = new QGroupBox(QStringLiteral("Rental Deposit"), d);
    auto* depositLayout = new QGridLayout(deposit);
    m_lblDeposit = value(deposit, QStringLiteral("lblDeposit"));
    m_lblDepositDate = value(deposit, QStringLiteral("lblDepositDate"));
    m_lblDepositCheckNumber = value(deposit, QStringLiteral("lblDepositCheckNumber"));
    depositLayout->addWidget(new QLabel(QStringLiteral("Deposit"), deposit), 0, 0);
    depositLayout->addWidget(m_lblDeposit, 0, 1);
    depositLayout->addWidget(new QLabel(QStringLiteral("paid on"), deposit), 1, 0);
    depositLayout->addWidget(m_lblDepositDate, 1, 1);
    depositLayout->addWidget(new QLabel(QStringLiteral("Chk #"), deposit), 2, 0);
    depositLayout->addWidget(m_lblDepositCheckNumber, 2, 1);
    depositLayout->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(general);
    layout->addLayout(saleLine);
    layout->addWidget(rental);
    layout->addWidget(term);
    layout->addWidget(fees);
    layout->addWidget(utilities);
    layout->addWidget(deposit);
    layout->addStretch();

    // A double-click anywhere on the display edits the contract.
    d->installEventFilter(this);
    // Only widgets that already exist at this point are watched. A widget added to the display
    // later needs its own installEventFilter to take part in the double-click edit.
    for (QWidget* child : d->findChildren<QWidget*>())
        child->installEventFilter(this);
    return d;
}

bool ContractPage::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on the transfer symbol is left to that label. Any other double-click on the
    // display emits editRequested and is consumed, so the widget under the mouse never receives
    // it. The read-only check boxes pass their mouse events on, so a double-click on them arrives
    // at the display or a group box, which are watched too.
    if (event->type() == QEvent::MouseButtonDblClick && watched != m_imgTransfer) {
        emit editRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ContractPage::showNoContract(const QString& text) {
    m_lblNoContract->setText(text);
    {
        // Signals are blocked so that removing the tabs does not emit currentChanged and make the
        // caller look for a contract that is gone.
        const QSignalBlocker blocker(m_tabContracts);
        while (m_tabContracts->count() > 0)
            m_tabContracts->removeTab(0);
    }
    m_pnlContractStack->setCurrentWidget(m_pnlNoContract);
}

void ContractPage::showContractTabs(const QStringList& labels, int selected, const QString& navigationText) {
    const QSignalBlocker blocker(m_tabContracts);
    // Clearing, adding and selecting all happen with signals blocked, so contractTabChanged is not
    // emitted for the first selection. The caller must show the selected contract itself.
    while (m_tabContracts->count() > 0)
        m_tabContracts->removeTab(0);
    for (const QString& label : labels)
        m_tabContracts->addTab(label);
    // When selected is not a valid index, the tab bar keeps the first tab, which became current
    // when it was added.
    m_tabContracts->setCurrentIndex(selected);
    m_lblContractCount->setText(navigationText);
    // The count line shows only when there are at least two contracts. With one contract it is
    // hidden.
    m_pnlContractNavigation->setVisible(labels.size() >= 2);
    m_pnlContractStack->setCurrentWidget(m_pnlContract);
}

// Fills the display from the dataset's current record. An empty transferredFrom hides the transfer
// symbol, and the schedule lines are shown one per line.
void ContractPage::showContract(const Dataset& c, const QString& transferredFrom,
                                const QStringList& schedule) {
    m_lblContractDate->setText(dateText(c, "ContractDate"));
    m_chkForSale->setChecked(c.flag(QStringLiteral("ForSale")));
    m_chkForSale->setToolTip(c.text(QStringLiteral("ForSaleComment")));
    m_imgTransfer->setVisible(!transferredFrom.isEmpty());
    m_imgTransfer->setToolTip(transferredFrom.isEmpty()
                                  ? QString()
                                  : QStringLiteral("This contract was transferred from ") + transferredFrom);
    m_lblProperty->setText(c.text(QStringLiteral("BuildingName")));
    m_lblUnit->setText(c.text(QStringLiteral("UnitName")));
    m_lblBedroom->setText(bedroomTypeName(c.integer(QStringLiteral("BedroomType"))));
    m_lblParking->setText(c.flag(QStringLiteral("ProvideOffStreetParking"))
                              ? QStringLiteral("This rental provides one off-street parking space.")
                              : QStringLiteral("No off-street parking is provided."));
    m_lblBeginDate->setText(dateText(c, "BeginDate"));
    m_lblEndDate->setText(dateText(c, "EndDate"));
    m_lblSSRent->setText(MoneyDisplay::text(c.money(QStringLiteral("SSRent"))));
    m_lblFWRent->setText(MoneyDisplay::text(c.money(QStringLiteral("FWRent"))));
    m_lblRentDueDay->setText(QString::number(c.integer(QStringLiteral("RentDueDay"))));
    // The schedule panel shows only when the Complex flag is set. Its text is replaced either way,
    // so no schedule from an earlier contract remains.
    m_pnlComplexSchedule->setVisible(c.flag(QStringLiteral("Complex")));
    m_lblComplexSchedule->setText(schedule.join(QLatin1Char('\n')));
    m_lblGracePeriod->setText(QString::number(c.integer(QStringLiteral("GracePeriodDays"))));
    m_lblLateFee->setText(MoneyDisplay::text(c.money(QStringLiteral("LateFee"))));
    m_lblDailyLateFee->setText(MoneyDisplay::text(c.money(QStringLiteral("DailyLateFee"))));
    // Each field name is also the caption of its check box in buildDisplay. The two lists must
    // keep the same order, because index i sets m_utilityFlags[i].
    const QStringList fields{QStringLiteral("Gas"),      QStringLiteral("Electricity"),
                             QStringLiteral("Water"),    QStringLiteral("Garbage"),
                             QStringLiteral("Sewer"),    QStringLiteral("Telephone"),
                             QStringLiteral("Internet"), QStringLiteral("Cable")};
    for (int i = 0; i < fields.size(); ++i)
        m_utilityFlags[i]->setChecked(c.flag(fields[i]));
    m_lblUtilitiesTenant->setText(c.flag(QStringLiteral("UtilitiesTenant"))
                                      ? QStringLiteral("Utilities are kept in the tenant's name.")
                                      : QStringLiteral("Utilities are kept in the landlord's name."));
    m_lblDeposit->setText(MoneyDisplay::text(c.money(QStringLiteral("DepositPaid"))));
    m_lblDepositDate->setText(dateText(c, "DepositPaidDate"));
    m_lblDepositCheckNumber->setText(c.text(QStringLiteral("DepositCheckNumber")));
}

// The contract buttons follow hasContract, but the pending buttons are disabled whatever
// hasContract is.
void ContractPage::enableContractButtons(bool hasContract) {
    for (QPushButton* button : std::as_const(m_contractButtons))
        button->setEnabled(hasContract);
    // The transfer window comes later.
    for (QPushButton* button : std::as_const(m_pendingButtons))
        button->setEnabled(false);
}

void ContractPage::showTenantName(const QString& name) {
    // An empty name gives the plain title "Contract". Otherwise the title becomes "Contract with"
    // and the name.
    m_grpContract->setTitle(name.isEmpty() ? QStringLiteral("Contract")
                                           : QStringLiteral("Contract with ") + name);
}

int ContractPage::contractTabCount() const {
    return m_tabContracts->count();
}

int ContractPage::currentContractTab() const {
    return m_tabContracts->currentIndex();
}

// Signals are not blocked here, so a change of index emits currentChanged and then
// contractTabChanged. Passing the index that is already current emits nothing.
void ContractPage::selectContractTab(int index) {
    m_tabContracts->setCurrentIndex(index);
}
