#include "people/tenant_page.h"

#include "common/widgets/link_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char* const LinkStyle = "QPushButton { border: none; color: palette(link); text-align: left; "
                              "text-decoration: underline; padding: 2px; }"
                              "QPushButton:disabled { color: palette(mid); text-decoration: none; }";

// The bullet in front of the lines about the current contract.
const QString BulletText = QString(QChar(0x2022));
} // namespace

TenantPage::TenantPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsTenant"));

    grpTenantInformation = new QGroupBox(QStringLiteral("Tenant Information"), this);
    grpTenantInformation->setObjectName(QStringLiteral("grpTenantInformation"));
    m_informationLayout = new QVBoxLayout(grpTenantInformation);
    buildInformation();

    grpActions = new QGroupBox(QStringLiteral("Actions"), this);
    grpActions->setObjectName(QStringLiteral("grpActions"));
    m_actionsLayout = new QGridLayout(grpActions);
    m_actionsLayout->setVerticalSpacing(0);
    btnMakeANote = addAction(QStringLiteral("Make a Note"), QStringLiteral("btnMakeANote"));
    btnEnterARentPayment =
        addAction(QStringLiteral("Enter a Rent Payment"), QStringLiteral("btnEnterARentPayment"));
    btnWriteAContract = addAction(QStringLiteral("Write a Contract"), QStringLiteral("btnWriteAContract"));
    btnMakeAnAccountEntry =
        addAction(QStringLiteral("Make an Account Entry"), QStringLiteral("btnMakeAnAccountEntry"));
    btnEditTenantInformation =
        addAction(QStringLiteral("Edit Tenant Information"), QStringLiteral("btnEditTenantInformation"));
    btnAddNewTenant = addAction(QStringLiteral("Add New Tenant"), QStringLiteral("btnAddNewTenant"));
    m_actionsLayout->setColumnStretch(2, 1);
    // The tenant commands enable these when they connect to them.
    for (QPushButton* pending : {btnEditTenantInformation, btnAddNewTenant})
        pending->setEnabled(false);

    // The information takes the page's width; the actions sit below it in two
    // columns, so that both fit beside the tenant pane in an 800-pixel window.
    auto* groups = new QVBoxLayout;
    groups->addWidget(grpTenantInformation, 1);
    groups->addWidget(grpActions, 0);

    auto* buttons = new QHBoxLayout;
    btnStatement = addPageButton(QStringLiteral("Statement"), QStringLiteral("btnStatement"));
    btnPageNewTenant = addPageButton(QStringLiteral("New"), QStringLiteral("btnPageNewTenant"));
    btnPageEditTenant = addPageButton(QStringLiteral("Edit"), QStringLiteral("btnPageEditTenant"));
    btnPageDeleteTenant = addPageButton(QStringLiteral("Delete"), QStringLiteral("btnPageDeleteTenant"));
    for (QPushButton* button : {btnStatement, btnPageNewTenant, btnPageEditTenant, btnPageDeleteTenant}) {
        button->setMinimumWidth(40);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
    clearTenant();
}

QLabel* TenantPage::label(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QLabel* TenantPage::bullet(const QString& objectName) {
    QLabel* mark = label(BulletText, objectName, grpTenantInformation);
    mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return mark;
}

void TenantPage::buildInformation() {
    QWidget* group = grpTenantInformation;
    imgBullet1 = bullet(QStringLiteral("imgBullet1"));
    imgBullet2 = bullet(QStringLiteral("imgBullet2"));
    imgBullet3 = bullet(QStringLiteral("imgBullet3"));
    imgBullet4 = bullet(QStringLiteral("imgBullet4"));
    lblTenantLivesIn = label(QStringLiteral("Tenant lives in"), QStringLiteral("lblTenantLivesIn"), group);
    lblTenantLivesIn->setWordWrap(true);
    lblRent = label(QStringLiteral("Rent:"), QStringLiteral("lblRent"), group);
    lblSS = label(QStringLiteral("S/S"), QStringLiteral("lblSS"), group);
    lblSSRent = label(QString(), QStringLiteral("lblSSRent"), group);
    lblFW = label(QStringLiteral("F/W"), QStringLiteral("lblFW"), group);
    lblFWRent = label(QString(), QStringLiteral("lblFWRent"), group);
    lblContractExpires =
        label(QStringLiteral("Current contract expires on"), QStringLiteral("lblContractExpires"), group);
    lblExpireDate = label(QString(), QStringLiteral("lblExpireDate"), group);
    lblTransferNote = label(QString(), QStringLiteral("lblTransferNote"), group);
    lblTransferNote->setWordWrap(true);

    auto* rent = new QGridLayout;
    rent->setHorizontalSpacing(8);
    rent->setVerticalSpacing(0);
    rent->addWidget(lblRent, 0, 0);
    rent->addWidget(lblSS, 0, 1);
    rent->addWidget(lblSSRent, 0, 2);
    rent->setColumnMinimumWidth(3, 6);
    rent->addWidget(lblFW, 0, 4);
    rent->addWidget(lblFWRent, 0, 5);
    rent->setColumnStretch(6, 1);
    auto* expires = new QHBoxLayout;
    expires->setSpacing(6);
    expires->addWidget(lblContractExpires);
    expires->addWidget(lblExpireDate);
    expires->addStretch();

    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(4);
    lines->setColumnMinimumWidth(0, 12);
    lines->addWidget(imgBullet1, 0, 0);
    lines->addWidget(lblTenantLivesIn, 0, 1);
    lines->addWidget(imgBullet2, 1, 0);
    lines->addLayout(rent, 1, 1);
    lines->addWidget(imgBullet3, 2, 0);
    lines->addLayout(expires, 2, 1);
    lines->addWidget(imgBullet4, 3, 0);
    lines->addWidget(lblTransferNote, 3, 1);
    lines->setColumnStretch(1, 1);
    m_currentContractLines = {imgBullet1, lblTenantLivesIn,   imgBullet2,   lblRent,
                              lblSS,      lblSSRent,          lblFW,        lblFWRent,
                              imgBullet3, lblContractExpires, lblExpireDate};

    lblEMail = label(QStringLiteral("E-Mail"), QStringLiteral("lblEMail"), group);
    lnkEMail = new LinkLabel(QString(), group);
    lnkEMail->setObjectName(QStringLiteral("lnkEMail"));
    lnkEMail->setLinkStyle(true);
    lnkEMail->setToolTip(QStringLiteral("Write an e-mail to the tenant"));
    // A long address is cut off rather than widening the page.
    lnkEMail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(lnkEMail, &LinkLabel::clicked, this, &TenantPage::eMailClicked);
    lblCell = label(QStringLiteral("Cell"), QStringLiteral("lblCell"), group);
    lblCellPhone = label(QString(), QStringLiteral("lblCellPhone"), group);
    lblCellPhone->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnMap = new QPushButton(QStringLiteral("Map"), group);
    btnMap->setObjectName(QStringLiteral("btnMap"));
    btnMap->setToolTip(QStringLiteral("Show a street map of the address shown below"));
    connect(btnMap, &QPushButton::clicked, this, &TenantPage::mapClicked);

    auto* contact = new QGridLayout;
    contact->setHorizontalSpacing(10);
    contact->addWidget(lblEMail, 0, 0);
    contact->addWidget(lnkEMail, 0, 1, Qt::AlignLeft);
    contact->addWidget(lblCell, 1, 0);
    contact->addWidget(lblCellPhone, 1, 1, Qt::AlignLeft);
    contact->addWidget(btnMap, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    contact->setColumnStretch(1, 1);

    pgcAddress = new QTabWidget(group);
    pgcAddress->setObjectName(QStringLiteral("pgcAddress"));
    pgcAddress->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    tsRentalAddress = buildRentalAddressPage();
    tsPermanentAddress = buildPermanentAddressPage();
    tsOtherContact = buildOtherContactPage();
    pgcAddress->addTab(tsRentalAddress, QStringLiteral("Rental Address"));
    pgcAddress->addTab(tsPermanentAddress, QStringLiteral("Permanent Address"));
    pgcAddress->addTab(tsOtherContact, QStringLiteral("Other Contact Information"));

    m_informationLayout->addLayout(lines);
    m_informationLayout->addSpacing(6);
    m_informationLayout->addLayout(contact);
    m_informationLayout->addSpacing(6);
    m_informationLayout->addWidget(pgcAddress);
    m_informationLayout->addStretch();

    m_tenantLabels << lblEMail << lblCell << lblCellPhone;
    for (QLabel* watched : m_tenantLabels + m_rentalLabels)
        watched->installEventFilter(this);
}

QWidget* TenantPage::buildRentalAddressPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsRentalAddress"));
    lblRentalAddressLine1 = label(QString(), QStringLiteral("lblRentalAddressLine1"), page);
    lblRentalAddressLine2 = label(QString(), QStringLiteral("lblRentalAddressLine2"), page);
    lblRentalCityStateZip = label(QString(), QStringLiteral("lblRentalCityStateZip"), page);
    lblRentalPhone = label(QStringLiteral("Phone"), QStringLiteral("lblRentalPhone"), page);
    lblRentalPhoneNumber = label(QString(), QStringLiteral("lblRentalPhoneNumber"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(lblRentalAddressLine1, 0, 0, 1, 2);
    layout->addWidget(lblRentalAddressLine2, 1, 0, 1, 2);
    layout->addWidget(lblRentalCityStateZip, 2, 0, 1, 2);
    layout->addWidget(lblRentalPhone, 3, 0);
    layout->addWidget(lblRentalPhoneNumber, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
    m_rentalLabels << lblRentalAddressLine1 << lblRentalAddressLine2 << lblRentalCityStateZip
                   << lblRentalPhone << lblRentalPhoneNumber;
    for (QLabel* shown : m_rentalLabels)
        shown->setToolTip(QStringLiteral("Double-click to open the rentals"));
    return page;
}

QWidget* TenantPage::buildPermanentAddressPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPermanentAddress"));
    lblAddressLine1 = label(QString(), QStringLiteral("lblAddressLine1"), page);
    lblAddressLine2 = label(QString(), QStringLiteral("lblAddressLine2"), page);
    lblCityStateZip = label(QString(), QStringLiteral("lblCityStateZip"), page);
    lblPhone = label(QStringLiteral("Phone"), QStringLiteral("lblPhone"), page);
    lblPhoneNumber = label(QString(), QStringLiteral("lblPhoneNumber"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(lblAddressLine1, 0, 0, 1, 2);
    layout->addWidget(lblAddressLine2, 1, 0, 1, 2);
    layout->addWidget(lblCityStateZip, 2, 0, 1, 2);
    layout->addWidget(lblPhone, 3, 0);
    layout->addWidget(lblPhoneNumber, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
    m_tenantLabels << lblAddressLine1 << lblAddressLine2 << lblCityStateZip << lblPhone << lblPhoneNumber;
    return page;
}

QWidget* TenantPage::buildOtherContactPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsOtherContact"));
    lblWork = label(QStringLiteral("Work"), QStringLiteral("lblWork"), page);
    lblWorkPhone = label(QString(), QStringLiteral("lblWorkPhone"), page);
    lblOther = label(QStringLiteral("Other"), QStringLiteral("lblOther"), page);
    lblOtherPhone = label(QString(), QStringLiteral("lblOtherPhone"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(lblWork, 0, 0);
    layout->addWidget(lblWorkPhone, 0, 1);
    layout->addWidget(lblOther, 1, 0);
    layout->addWidget(lblOtherPhone, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    m_tenantLabels << lblWork << lblWorkPhone << lblOther << lblOtherPhone;
    return page;
}

QString TenantPage::cityStateZip(const TenantViews::PostalAddress& address) {
    const QString stateAndZip =
        (address.state.trimmed() + QLatin1Char(' ') + address.zip.trimmed()).trimmed();
    const QString city = address.city.trimmed();
    if (city.isEmpty() || stateAndZip.isEmpty())
        return city + stateAndZip;
    return city + QStringLiteral(", ") + stateAndZip;
}

void TenantPage::showCurrentContract(const QString& livesIn, const QString& ssRent, const QString& fwRent,
                                     const QString& expiresOn) {
    lblTenantLivesIn->setText(livesIn);
    lblSSRent->setText(ssRent);
    lblFWRent->setText(fwRent);
    lblExpireDate->setText(expiresOn);
    for (QWidget* line : m_currentContractLines)
        line->setVisible(true);
}

void TenantPage::hideCurrentContract() {
    for (QWidget* line : m_currentContractLines)
        line->setVisible(false);
}

void TenantPage::showTransferNote(const QString& note) {
    lblTransferNote->setText(note);
    lblTransferNote->setVisible(!note.isEmpty());
    imgBullet4->setVisible(!note.isEmpty());
}

void TenantPage::showContact(const QString& eMail, const QString& cellPhone) {
    lnkEMail->setText(eMail);
    lblCellPhone->setText(cellPhone);
}

void TenantPage::showRentalAddress(const TenantViews::PostalAddress& address, const QString& phone) {
    lblRentalAddressLine1->setText(address.addressLine1);
    lblRentalAddressLine2->setText(address.addressLine2);
    lblRentalAddressLine2->setVisible(!address.addressLine2.isEmpty());
    lblRentalCityStateZip->setText(cityStateZip(address));
    lblRentalPhoneNumber->setText(phone);
}

void TenantPage::showPermanentAddress(const TenantViews::PostalAddress& address, const QString& phone) {
    lblAddressLine1->setText(address.addressLine1);
    lblAddressLine2->setText(address.addressLine2);
    lblAddressLine2->setVisible(!address.addressLine2.isEmpty());
    lblCityStateZip->setText(cityStateZip(address));
    lblPhoneNumber->setText(phone);
}

void TenantPage::showOtherContact(const QString& workPhone, const QString& otherPhone) {
    lblWorkPhone->setText(workPhone);
    lblOtherPhone->setText(otherPhone);
}

void TenantPage::clearTenant() {
    hideCurrentContract();
    lblTenantLivesIn->setText(QStringLiteral("Tenant lives in"));
    showTransferNote(QString());
    showContact(QString(), QString());
    showRentalAddress({}, QString());
    showPermanentAddress({}, QString());
    showOtherContact(QString(), QString());
}

bool TenantPage::isRentalAddressShown() const {
    return pgcAddress->currentWidget() == tsRentalAddress;
}

QString TenantPage::eMail() const {
    return lnkEMail->text();
}

bool TenantPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* clicked = qobject_cast<QLabel*>(watched);
        if (m_rentalLabels.contains(clicked)) {
            emit rentalAddressDoubleClicked();
            return true;
        }
        if (m_tenantLabels.contains(clicked)) {
            emit tenantDataDoubleClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPushButton* TenantPage::addAction(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, grpActions);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(LinkStyle));
    const int placed = m_actionsLayout->count();
    m_actionsLayout->addWidget(button, placed / 2, placed % 2);
    return button;
}

QPushButton* TenantPage::addPageButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setEnabled(false); // enabled by the tenant commands when they connect
    return button;
}
