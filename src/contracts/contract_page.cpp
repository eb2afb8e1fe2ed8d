#include "contracts/contract_page.h"

#include "common/money.h"
#include "common/regional.h"
#include "common/widgets/link_label.h"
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

QLabel* value(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QCheckBox* readOnlyFlag(QWidget* parent, const QString& caption, const QString& objectName) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QString dateText(const Dataset& contract, const char* field) {
    return Regional::formatShortDate(contract.date(QLatin1String(field)));
}

} // namespace

ContractPage::ContractPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsContract"));
    grpContract = new QGroupBox(QStringLiteral("Contract"), this);
    grpContract->setObjectName(QStringLiteral("grpContract"));
    m_contractLayout = new QVBoxLayout(grpContract);

    // The cover panel for a tenant without a contract.
    pnlNoContract = new QWidget(grpContract);
    pnlNoContract->setObjectName(QStringLiteral("pnlNoContract"));
    lblNoContract = new QLabel(pnlNoContract);
    lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    lblNoContract->setAlignment(Qt::AlignCenter);
    QFont large = lblNoContract->font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    lblNoContract->setFont(large);
    btnWriteContract = new QPushButton(QStringLiteral("Write a Contract"), pnlNoContract);
    btnWriteContract->setObjectName(QStringLiteral("btnWriteContract"));
    auto* cover = new QVBoxLayout(pnlNoContract);
    cover->addStretch();
    cover->addWidget(lblNoContract);
    cover->addWidget(btnWriteContract, 0, Qt::AlignHCenter);
    cover->addStretch();

    // The contract panel: navigation, tabs and the display.
    pnlContract = new QWidget(grpContract);
    pnlContract->setObjectName(QStringLiteral("pnlContract"));
    pnlContractNavigation = new QWidget(pnlContract);
    pnlContractNavigation->setObjectName(QStringLiteral("pnlContractNavigation"));
    lblContractCount = new QLabel(pnlContractNavigation);
    lblContractCount->setObjectName(QStringLiteral("lblContractCount"));
    auto* navigation = new QHBoxLayout(pnlContractNavigation);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->addWidget(lblContractCount);
    navigation->addStretch();
    tabContracts = new QTabBar(pnlContract);
    tabContracts->setObjectName(QStringLiteral("tabContracts"));
    tabContracts->setToolTip(QStringLiteral("Select Contract"));
    tabContracts->setExpanding(false);
    tabContracts->setUsesScrollButtons(true);
    auto* scroll = new QScrollArea(pnlContract);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildDisplay());
    auto* contractLayout = new QVBoxLayout(pnlContract);
    contractLayout->setContentsMargins(0, 0, 0, 0);
    contractLayout->addWidget(pnlContractNavigation);
    contractLayout->addWidget(tabContracts);
    contractLayout->addWidget(scroll, 1);

    pnlContractStack = new QStackedWidget(grpContract);
    pnlContractStack->setObjectName(QStringLiteral("pnlContractStack"));
    pnlContractStack->addWidget(pnlContract);
    pnlContractStack->addWidget(pnlNoContract);
    m_contractLayout->addWidget(pnlContractStack, 1);

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnNewContract = addButton(QStringLiteral("New"), QStringLiteral("btnNewContract"));
    btnEditContract = addButton(QStringLiteral("Edit"), QStringLiteral("btnEditContract"));
    btnDeleteContract = addButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteContract"));
    btnExportContract = addButton(QStringLiteral("Export"), QStringLiteral("btnExportContract"));
    btnTransferContract = addButton(QStringLiteral("Transfer"), QStringLiteral("btnTransferContract"));
    btnDepositContract = addButton(QStringLiteral("Deposit"), QStringLiteral("btnDepositContract"));
    btnGraphContract = addButton(QStringLiteral("Graph"), QStringLiteral("btnGraphContract"));
    for (QPushButton* button : {btnNewContract, btnEditContract, btnDeleteContract, btnExportContract,
                                btnTransferContract, btnDepositContract, btnGraphContract})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grpContract, 1);
    layout->addWidget(m_buttons);
    enableContractButtons(false);
    showNoContract(QString());
}

QPushButton* ContractPage::addButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, m_buttons);
    button->setObjectName(objectName);
    button->setMinimumWidth(40);
    return button;
}

QWidget* ContractPage::buildDisplay() {
    pnlContractDisplay = new QWidget;
    pnlContractDisplay->setObjectName(QStringLiteral("pnlContractDisplay"));
    QWidget* d = pnlContractDisplay;

    auto* general = new QHBoxLayout;
    general->addWidget(new QLabel(QStringLiteral("Contract Date"), d));
    lblContractDate = value(d, QStringLiteral("lblContractDate"));
    general->addWidget(lblContractDate);
    general->addStretch();
    // The for-sale flag and the transfer symbol get their own line, so that the
    // display fits beside the tenant pane in an 800-pixel window.
    auto* saleLine = new QHBoxLayout;
    chkForSale = readOnlyFlag(d, QStringLiteral("This contract is for sale"), QStringLiteral("chkForSale"));
    saleLine->addWidget(chkForSale);
    imgTransfer = new LinkLabel(QStringLiteral("\u21C4"), d);
    imgTransfer->setObjectName(QStringLiteral("imgTransfer"));
    QFont symbol = imgTransfer->font();
    symbol.setPointSizeF(symbol.pointSizeF() * 1.5);
    imgTransfer->setFont(symbol);
    imgTransfer->hide();
    connect(imgTransfer, &LinkLabel::clicked, this, &ContractPage::transferDetailsRequested);
    saleLine->addWidget(imgTransfer);
    saleLine->addStretch();

    auto* rental = new QGroupBox(QStringLiteral("Rental and Parking Accommodations"), d);
    auto* rentalGrid = new QGridLayout(rental);
    lblProperty = value(rental, QStringLiteral("lblProperty"));
    lblUnit = value(rental, QStringLiteral("lblUnit"));
    lblBedroom = value(rental, QStringLiteral("lblBedroom"));
    lblParking = new QLabel(rental);
    lblParking->setObjectName(QStringLiteral("lblParking"));
    rentalGrid->addWidget(new QLabel(QStringLiteral("Property"), rental), 0, 0);
    rentalGrid->addWidget(lblProperty, 0, 1);
    rentalGrid->addWidget(new QLabel(QStringLiteral("Unit"), rental), 1, 0);
    rentalGrid->addWidget(lblUnit, 1, 1);
    rentalGrid->addWidget(new QLabel(QStringLiteral("Bedroom"), rental), 2, 0);
    rentalGrid->addWidget(lblBedroom, 2, 1);
    rentalGrid->addWidget(lblParking, 3, 0, 1, 2);
    rentalGrid->setColumnStretch(1, 1);

    auto* term = new QGroupBox(QStringLiteral("Term of Contract"), d);
    auto* termGrid = new QGridLayout(term);
    lblBeginDate = value(term, QStringLiteral("lblBeginDate"));
    lblEndDate = value(term, QStringLiteral("lblEndDate"));
    lblSSRent = value(term, QStringLiteral("lblSSRent"));
    lblFWRent = value(term, QStringLiteral("lblFWRent"));
    lblRentDueDay = value(term, QStringLiteral("lblRentDueDay"));
    termGrid->addWidget(new QLabel(QStringLiteral("Begin Date"), term), 0, 0);
    termGrid->addWidget(lblBeginDate, 0, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("End Date"), term), 1, 0);
    termGrid->addWidget(lblEndDate, 1, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("Spring / Summer Rent"), term), 2, 0);
    termGrid->addWidget(lblSSRent, 2, 1);
    termGrid->addWidget(new QLabel(QStringLiteral("Fall / Winter Rent"), term), 3, 0);
    termGrid->addWidget(lblFWRent, 3, 1);
    auto* due = new QHBoxLayout;
    due->addWidget(new QLabel(QStringLiteral("Rent is due in advance on the"), term));
    due->addWidget(lblRentDueDay);
    due->addWidget(new QLabel(QStringLiteral("day of each month."), term));
    due->addStretch();
    termGrid->addLayout(due, 4, 0, 1, 3);
    pnlComplexSchedule = new QGroupBox(QStringLiteral("Complex Rent Payment Schedule"), term);
    pnlComplexSchedule->setObjectName(QStringLiteral("pnlComplexSchedule"));
    lblComplexSchedule = new QLabel(pnlComplexSchedule);
    lblComplexSchedule->setObjectName(QStringLiteral("lblComplexSchedule"));
    auto* scheduleLayout = new QVBoxLayout(pnlComplexSchedule);
    scheduleLayout->addWidget(lblComplexSchedule);
    pnlComplexSchedule->hide();
    termGrid->addWidget(pnlComplexSchedule, 5, 0, 1, 3);
    termGrid->setColumnStretch(2, 1);

    auto* fees = new QGroupBox(QStringLiteral("Late Fees"), d);
    auto* feesLayout = new QGridLayout(fees);
    lblGracePeriod = value(fees, QStringLiteral("lblGracePeriod"));
    lblLateFee = value(fees, QStringLiteral("lblLateFee"));
    lblDailyLateFee = value(fees, QStringLiteral("lblDailyLateFee"));
    auto* feeLine = new QHBoxLayout;
    feeLine->addWidget(new QLabel(QStringLiteral("If rent is not paid within"), fees));
    feeLine->addWidget(lblGracePeriod);
    feeLine->addWidget(new QLabel(QStringLiteral("days after it is due, tenant"), fees));
    feeLine->addStretch();
    auto* feeLine2 = new QHBoxLayout;
    feeLine2->addWidget(new QLabel(QStringLiteral("will incur a late fee of "), fees));
    feeLine2->addWidget(lblLateFee);
    feeLine2->addWidget(new QLabel(QStringLiteral("plus"), fees));
    feeLine2->addWidget(lblDailyLateFee);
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
        QCheckBox* flag = readOnlyFlag(utilities, names[i], QStringLiteral("chk") + names[i]);
        utilityFlags << flag;
        utilityGrid->addWidget(flag, i / 2, i % 2);
    }
    lblUtilitiesTenant = new QLabel(utilities);
    lblUtilitiesTenant->setObjectName(QStringLiteral("lblUtilitiesTenant"));
    utilityGrid->addWidget(lblUtilitiesTenant, 4, 0, 1, 2);

    auto* deposit = new QGroupBox(QStringLiteral("Rental Deposit"), d);
    auto* depositLayout = new QGridLayout(deposit);
    lblDeposit = value(deposit, QStringLiteral("lblDeposit"));
    lblDepositDate = value(deposit, QStringLiteral("lblDepositDate"));
    lblDepositCheckNumber = value(deposit, QStringLiteral("lblDepositCheckNumber"));
    depositLayout->addWidget(new QLabel(QStringLiteral("Deposit"), deposit), 0, 0);
    depositLayout->addWidget(lblDeposit, 0, 1);
    depositLayout->addWidget(new QLabel(QStringLiteral("paid on"), deposit), 1, 0);
    depositLayout->addWidget(lblDepositDate, 1, 1);
    depositLayout->addWidget(new QLabel(QStringLiteral("Chk #"), deposit), 2, 0);
    depositLayout->addWidget(lblDepositCheckNumber, 2, 1);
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
    for (QWidget* child : d->findChildren<QWidget*>())
        child->installEventFilter(this);
    return d;
}

bool ContractPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched != imgTransfer) {
        emit editRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ContractPage::showNoContract(const QString& text) {
    lblNoContract->setText(text);
    {
        const QSignalBlocker blocker(tabContracts);
        while (tabContracts->count() > 0)
            tabContracts->removeTab(0);
    }
    pnlContractStack->setCurrentWidget(pnlNoContract);
}

void ContractPage::showContractTabs(const QStringList& labels, int selected, const QString& navigationText) {
    const QSignalBlocker blocker(tabContracts);
    while (tabContracts->count() > 0)
        tabContracts->removeTab(0);
    for (const QString& label : labels)
        tabContracts->addTab(label);
    tabContracts->setCurrentIndex(selected);
    lblContractCount->setText(navigationText);
    pnlContractNavigation->setVisible(labels.size() >= 2);
    pnlContractStack->setCurrentWidget(pnlContract);
}

void ContractPage::showContract(const Dataset& c, const QString& transferredFrom,
                                const QStringList& schedule) {
    lblContractDate->setText(dateText(c, "ContractDate"));
    chkForSale->setChecked(c.flag(QStringLiteral("ForSale")));
    chkForSale->setToolTip(c.text(QStringLiteral("ForSaleComment")));
    imgTransfer->setVisible(!transferredFrom.isEmpty());
    imgTransfer->setToolTip(transferredFrom.isEmpty()
                                ? QString()
                                : QStringLiteral("This contract was transferred from ") + transferredFrom);
    lblProperty->setText(c.text(QStringLiteral("BuildingName")));
    lblUnit->setText(c.text(QStringLiteral("UnitName")));
    lblBedroom->setText(c.text(QStringLiteral("BedroomTypeName")));
    lblParking->setText(c.flag(QStringLiteral("ProvideOffStreetParking"))
                            ? QStringLiteral("This rental provides one off-street parking space.")
                            : QStringLiteral("No off-street parking is provided."));
    lblBeginDate->setText(dateText(c, "BeginDate"));
    lblEndDate->setText(dateText(c, "EndDate"));
    lblSSRent->setText(c.money(QStringLiteral("SSRent")).toCurrencyString());
    lblFWRent->setText(c.money(QStringLiteral("FWRent")).toCurrencyString());
    lblRentDueDay->setText(QString::number(c.integer(QStringLiteral("RentDueDay"))));
    pnlComplexSchedule->setVisible(c.flag(QStringLiteral("Complex")));
    lblComplexSchedule->setText(schedule.join(QLatin1Char('\n')));
    lblGracePeriod->setText(QString::number(c.integer(QStringLiteral("GracePeriodDays"))));
    lblLateFee->setText(c.money(QStringLiteral("LateFee")).toCurrencyString());
    lblDailyLateFee->setText(c.money(QStringLiteral("DailyLateFee")).toCurrencyString());
    const QStringList fields{QStringLiteral("Gas"),      QStringLiteral("Electricity"),
                             QStringLiteral("Water"),    QStringLiteral("Garbage"),
                             QStringLiteral("Sewer"),    QStringLiteral("Telephone"),
                             QStringLiteral("Internet"), QStringLiteral("Cable")};
    for (int i = 0; i < fields.size(); ++i)
        utilityFlags[i]->setChecked(c.flag(fields[i]));
    lblUtilitiesTenant->setText(c.flag(QStringLiteral("UtilitiesTenant"))
                                    ? QStringLiteral("Utilities are kept in the tenant's name.")
                                    : QStringLiteral("Utilities are kept in the landlord's name."));
    lblDeposit->setText(c.money(QStringLiteral("DepositPaid")).toCurrencyString());
    lblDepositDate->setText(dateText(c, "DepositPaidDate"));
    lblDepositCheckNumber->setText(c.text(QStringLiteral("DepositCheckNumber")));
}

void ContractPage::enableContractButtons(bool hasContract) {
    for (QPushButton* button : {btnEditContract, btnDeleteContract, btnGraphContract})
        button->setEnabled(hasContract);
    // The contract form, the transfer and the deposit window come later.
    for (QPushButton* button : {btnExportContract, btnTransferContract, btnDepositContract})
        button->setEnabled(false);
}
