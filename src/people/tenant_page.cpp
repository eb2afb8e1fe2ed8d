/*
 * Builds the tenant page's widgets once, in the constructor; after that the page only shows values
 * and reports clicks. The show* methods fill labels with values passed in from outside. The
 * enable* methods switch on or off the button lists collected while building. Every button, the
 * e-mail link, the map button and double-clicks on watched labels become signals. The sub-page
 * builders must fill m_tenantLabels and m_rentalLabels before buildInformation installs the event
 * filter on them. The constructor ends with clearTenant, so the page starts with the contract
 * lines hidden and every value empty.
 */
#include "people/tenant_page.h"

#include "common/widgets/button_caption.h"
#include "common/widgets/link_label.h"
#include "data/season.h"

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
// Makes the flat action buttons look like underlined links in the palette's link colour; a
// disabled one turns to the mid colour without underline, so an unavailable action reads as plain
// text.
const char* const LinkStyle = "QPushButton { border: none; color: palette(link); text-align: left; "
                              "text-decoration: underline; padding: 2px; }"
                              "QPushButton:disabled { color: palette(mid); text-decoration: none; }";

// The bullet in front of the lines about the current contract.
const QString BulletText = QString(QChar(0x2022));

// Shared by the constructor and showTenantName, which falls back to it for an empty name.
const QString InformationTitle = QStringLiteral("Tenant Information");
} // namespace

// Order matters: buildInformation needs the group and its layout, addAction needs m_actionsLayout,
// and clearTenant at the end needs every label already built.
TenantPage::TenantPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsTenant"));

    m_grpTenantInformation = new QGroupBox(InformationTitle, this);
    m_grpTenantInformation->setObjectName(QStringLiteral("grpTenantInformation"));
    m_informationLayout = new QVBoxLayout(m_grpTenantInformation);
    buildInformation();

    m_grpActions = new QGroupBox(QStringLiteral("Actions"), this);
    m_grpActions->setObjectName(QStringLiteral("grpActions"));
    m_actionsLayout = new QGridLayout(m_grpActions);
    m_actionsLayout->setVerticalSpacing(0);
    // addAction places buttons by count, so these six land as row 0: Make a Note, Enter a Rent
    // Payment; row 1: Write a Contract, Make an Account Entry; row 2: Edit Tenant Information, Add
    // New Tenant. Reordering the calls moves them.
    connect(addAction(QStringLiteral("Make a Note"), QStringLiteral("btnMakeANote")), &QPushButton::clicked,
            this, &TenantPage::makeANoteClicked);
    connect(addAction(QStringLiteral("Enter a Rent Payment"), QStringLiteral("btnEnterARentPayment")),
            &QPushButton::clicked, this, &TenantPage::enterARentPaymentClicked);
    m_btnWriteAContract = addAction(QStringLiteral("Write a Contract"), QStringLiteral("btnWriteAContract"));
    connect(m_btnWriteAContract, &QPushButton::clicked, this, &TenantPage::writeAContractClicked);
    connect(addAction(QStringLiteral("Make an Account Entry"), QStringLiteral("btnMakeAnAccountEntry")),
            &QPushButton::clicked, this, &TenantPage::makeAnAccountEntryClicked);
    QPushButton* editInformation =
        addAction(QStringLiteral("Edit Tenant Information"), QStringLiteral("btnEditTenantInformation"));
    QPushButton* addNewTenant =
        addAction(QStringLiteral("Add New Tenant"), QStringLiteral("btnAddNewTenant"));
    // Column 2 holds nothing and takes all spare width, so the two link columns keep their natural
    // width on the left.
    m_actionsLayout->setColumnStretch(2, 1);
    // The tenant commands enable these when they connect to them.
    for (QPushButton* pending : {editInformation, addNewTenant})
        pending->setEnabled(false);

    // The information takes the page's width; the actions sit below it in two
    // columns, so that both fit beside the tenant pane in an 800-pixel window.
    auto* groups = new QVBoxLayout;
    // Stretch 1 here and 0 for the actions gives all extra height to the information group.
    groups->addWidget(m_grpTenantInformation, 1);
    groups->addWidget(m_grpActions, 0);

    auto* buttons = new QHBoxLayout;
    QPushButton* statement = addPageButton(QStringLiteral("Statement"), QStringLiteral("btnStatement"));
    QPushButton* pageNew = addPageButton(QStringLiteral("New"), QStringLiteral("btnPageNewTenant"));
    QPushButton* pageEdit = addPageButton(QStringLiteral("Edit"), QStringLiteral("btnPageEditTenant"));
    QPushButton* pageDelete = addPageButton(QStringLiteral("Delete"), QStringLiteral("btnPageDeleteTenant"));
    for (QPushButton* button : {statement, pageNew, pageEdit, pageDelete}) {
        keepCaptionWhole(button);
        buttons->addWidget(button);
    }
    // The trailing stretch keeps the four page buttons packed to the left.
    buttons->addStretch();

    // enableNewTenant and enableTenantEditing toggle these lists, so an action link and a page
    // button with the same meaning change together. Write a Contract stays outside both, for
    // enableWriteAContract.
    m_newTenantButtons = {pageNew, addNewTenant};
    m_editTenantButtons = {pageEdit, pageDelete, editInformation, statement};
    // The lambda sends the Statement button itself with the signal, so a receiver can place its
    // contract choice against it.
    connect(statement, &QPushButton::clicked, this, [this, statement] { emit statementClicked(statement); });
    for (QPushButton* button : std::as_const(m_newTenantButtons))
        connect(button, &QPushButton::clicked, this, &TenantPage::newTenantClicked);
    // Edit and Edit Tenant Information share editTenantClicked, as New and Add New Tenant share
    // newTenantClicked above.
    for (QPushButton* button : {pageEdit, editInformation})
        connect(button, &QPushButton::clicked, this, &TenantPage::editTenantClicked);
    connect(pageDelete, &QPushButton::clicked, this, &TenantPage::deleteTenantClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
    // Starts with no tenant shown, which also hides the contract lines, the transfer note and its
    // bullet.
    clearTenant();
}

// Every label gets an object name here; parent decides which group or sub-page owns it.
QLabel* TenantPage::label(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

// Bullets belong to the information group and are top-aligned, so each stays level with the first
// line of a wrapped label beside it.
QLabel* TenantPage::bullet(const QString& objectName) {
    QLabel* mark = label(BulletText, objectName, m_grpTenantInformation);
    mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return mark;
}

void TenantPage::buildInformation() {
    QWidget* group = m_grpTenantInformation;
    // Bullets 1 to 3 are reached only through m_currentContractLines; bullet 4 is a member because
    // showTransferNote toggles it alone.
    QLabel* bullet1 = bullet(QStringLiteral("imgBullet1"));
    QLabel* bullet2 = bullet(QStringLiteral("imgBullet2"));
    QLabel* bullet3 = bullet(QStringLiteral("imgBullet3"));
    m_imgBullet4 = bullet(QStringLiteral("imgBullet4"));
    m_lblTenantLivesIn = label(QStringLiteral("Tenant lives in"), QStringLiteral("lblTenantLivesIn"), group);
    m_lblTenantLivesIn->setWordWrap(true);
    QLabel* rentCaption = label(QStringLiteral("Rent:"), QStringLiteral("lblRent"), group);
    QLabel* ssCaption = label(QStringLiteral("S/S"), QStringLiteral("lblSS"), group);
    m_lblSSRent = label(QString(), QStringLiteral("lblSSRent"), group);
    QLabel* fwCaption = label(QStringLiteral("F/W"), QStringLiteral("lblFW"), group);
    ssCaption->setToolTip(Season::termRentTip(QStringLiteral("SS")));
    fwCaption->setToolTip(Season::termRentTip(QStringLiteral("FW")));
    m_lblFWRent = label(QString(), QStringLiteral("lblFWRent"), group);
    QLabel* expiresCaption =
        label(QStringLiteral("Current contract expires on"), QStringLiteral("lblContractExpires"), group);
    m_lblExpireDate = label(QString(), QStringLiteral("lblExpireDate"), group);
    m_lblTransferNote = label(QString(), QStringLiteral("lblTransferNote"), group);
    m_lblTransferNote->setWordWrap(true);

    // Rent line: caption, S/S caption and value, an empty spacer column 3 at least 6 pixels wide,
    // F/W caption and value, then column 6 stretching to push them left.
    auto* rent = new QGridLayout;
    rent->setHorizontalSpacing(8);
    rent->setVerticalSpacing(0);
    rent->addWidget(rentCaption, 0, 0);
    rent->addWidget(ssCaption, 0, 1);
    rent->addWidget(m_lblSSRent, 0, 2);
    rent->setColumnMinimumWidth(3, 6);
    rent->addWidget(fwCaption, 0, 4);
    rent->addWidget(m_lblFWRent, 0, 5);
    rent->setColumnStretch(6, 1);
    auto* expires = new QHBoxLayout;
    expires->setSpacing(6);
    expires->addWidget(expiresCaption);
    expires->addWidget(m_lblExpireDate);
    expires->addStretch();

    // Column 0 holds the bullets and is at least 12 pixels wide; column 1 stretches and holds the
    // four lines: lives-in, rents, expiry and transfer note.
    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(4);
    lines->setColumnMinimumWidth(0, 12);
    lines->addWidget(bullet1, 0, 0);
    lines->addWidget(m_lblTenantLivesIn, 0, 1);
    lines->addWidget(bullet2, 1, 0);
    lines->addLayout(rent, 1, 1);
    lines->addWidget(bullet3, 2, 0);
    lines->addLayout(expires, 2, 1);
    lines->addWidget(m_imgBullet4, 3, 0);
    lines->addWidget(m_lblTransferNote, 3, 1);
    lines->setColumnStretch(1, 1);
    // Every widget of rows 0 to 2 is listed, so the show and hide methods switch the three
    // contract lines as one. Row 3 is left out because showTransferNote governs it.
    m_currentContractLines = {bullet1,   m_lblTenantLivesIn, bullet2,        rentCaption,
                              ssCaption, m_lblSSRent,        fwCaption,      m_lblFWRent,
                              bullet3,   expiresCaption,     m_lblExpireDate};

    QLabel* eMailCaption = label(QStringLiteral("E-Mail"), QStringLiteral("lblEMail"), group);
    m_lnkEMail = new LinkLabel(QString(), group);
    m_lnkEMail->setObjectName(QStringLiteral("lnkEMail"));
    m_lnkEMail->setLinkStyle(true);
    m_lnkEMail->setToolTip(QStringLiteral("Write an e-mail to the tenant"));
    // A long address is cut off rather than widening the page.
    m_lnkEMail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(m_lnkEMail, &LinkLabel::clicked, this, &TenantPage::eMailClicked);
    QLabel* cellCaption = label(QStringLiteral("Cell"), QStringLiteral("lblCell"), group);
    m_lblCellPhone = label(QString(), QStringLiteral("lblCellPhone"), group);
    // The cell phone can be selected with the mouse, for copying.
    m_lblCellPhone->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* map = new QPushButton(QStringLiteral("Map"), group);
    map->setObjectName(QStringLiteral("btnMap"));
    map->setToolTip(QStringLiteral("Show a street map of the address shown below"));
    connect(map, &QPushButton::clicked, this, &TenantPage::mapClicked);

    auto* contact = new QGridLayout;
    contact->setHorizontalSpacing(10);
    contact->addWidget(eMailCaption, 0, 0);
    contact->addWidget(m_lnkEMail, 0, 1, Qt::AlignLeft);
    contact->addWidget(cellCaption, 1, 0);
    contact->addWidget(m_lblCellPhone, 1, 1, Qt::AlignLeft);
    // The map button spans both contact rows from column 2, right-aligned and vertically centred
    // beside them.
    contact->addWidget(map, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    contact->setColumnStretch(1, 1);

    m_pgcAddress = new QTabWidget(group);
    m_pgcAddress->setObjectName(QStringLiteral("pgcAddress"));
    // Compact captions, so that all three sub-pages show whole beside the tenant pane in an 800-pixel window.
    m_pgcAddress->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 3px; }"));
    // Tab captions shrink to 90% of the tab bar's font size; a 9-point font becomes 8.1 points.
    QFont captions = m_pgcAddress->tabBar()->font();
    captions.setPointSizeF(captions.pointSizeF() * 0.9);
    m_pgcAddress->tabBar()->setFont(captions);
    // Kept so that showRentalAddressPage and isRentalAddressShown can compare against this page.
    m_tsRentalAddress = buildRentalAddressPage();
    m_pgcAddress->addTab(m_tsRentalAddress, QStringLiteral("Rental Address"));
    m_pgcAddress->addTab(buildPermanentAddressPage(), QStringLiteral("Permanent Address"));
    m_pgcAddress->addTab(buildOtherContactPage(), QStringLiteral("Other Contact Information"));

    m_informationLayout->addLayout(lines);
    m_informationLayout->addSpacing(6);
    m_informationLayout->addLayout(contact);
    m_informationLayout->addSpacing(6);
    m_informationLayout->addWidget(m_pgcAddress);
    // The final stretch keeps the group's content at the top when the page is taller.
    m_informationLayout->addStretch();

    // These captions join the permanent-address and other-contact labels the sub-page builders
    // already listed. The filter goes on every label of both lists; the e-mail link is in neither.
    m_tenantLabels << eMailCaption << cellCaption << m_lblCellPhone;
    for (QLabel* watched : m_tenantLabels + m_rentalLabels)
        watched->installEventFilter(this);
}

// The page has no parent until addTab reparents it into the tab widget.
QWidget* TenantPage::buildRentalAddressPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsRentalAddress"));
    m_lblRentalAddressLine1 = label(QString(), QStringLiteral("lblRentalAddressLine1"), page);
    m_lblRentalAddressLine2 = label(QString(), QStringLiteral("lblRentalAddressLine2"), page);
    m_lblRentalCityStateZip = label(QString(), QStringLiteral("lblRentalCityStateZip"), page);
    m_lblRentalPhone = label(QStringLiteral("Phone"), QStringLiteral("lblRentalPhone"), page);
    m_lblRentalPhoneNumber = label(QString(), QStringLiteral("lblRentalPhoneNumber"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(m_lblRentalAddressLine1, 0, 0, 1, 2);
    layout->addWidget(m_lblRentalAddressLine2, 1, 0, 1, 2);
    layout->addWidget(m_lblRentalCityStateZip, 2, 0, 1, 2);
    layout->addWidget(m_lblRentalPhone, 3, 0);
    layout->addWidget(m_lblRentalPhoneNumber, 3, 1);
    layout->setColumnStretch(1, 1);
    // Row 4 is empty and takes any spare height, keeping the four rows at the top.
    layout->setRowStretch(4, 1);
    // All five labels, the Phone caption included, go into this list, which gives them the tooltip
    // here and routes their double-clicks to rentalAddressDoubleClicked.
    m_rentalLabels << m_lblRentalAddressLine1 << m_lblRentalAddressLine2 << m_lblRentalCityStateZip
                   << m_lblRentalPhone << m_lblRentalPhoneNumber;
    for (QLabel* shown : std::as_const(m_rentalLabels))
        shown->setToolTip(QStringLiteral("Double-click to open the rentals"));
    return page;
}

QWidget* TenantPage::buildPermanentAddressPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPermanentAddress"));
    m_lblAddressLine1 = label(QString(), QStringLiteral("lblAddressLine1"), page);
    m_lblAddressLine2 = label(QString(), QStringLiteral("lblAddressLine2"), page);
    m_lblCityStateZip = label(QString(), QStringLiteral("lblCityStateZip"), page);
    // This Phone caption is a local label; unlike the rental one, no method ever hides it.
    QLabel* phone = label(QStringLiteral("Phone"), QStringLiteral("lblPhone"), page);
    m_lblPhoneNumber = label(QString(), QStringLiteral("lblPhoneNumber"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(m_lblAddressLine1, 0, 0, 1, 2);
    layout->addWidget(m_lblAddressLine2, 1, 0, 1, 2);
    layout->addWidget(m_lblCityStateZip, 2, 0, 1, 2);
    layout->addWidget(phone, 3, 0);
    layout->addWidget(m_lblPhoneNumber, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
    m_tenantLabels << m_lblAddressLine1 << m_lblAddressLine2 << m_lblCityStateZip << phone
                   << m_lblPhoneNumber;
    return page;
}

QWidget* TenantPage::buildOtherContactPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsOtherContact"));
    QLabel* work = label(QStringLiteral("Work"), QStringLiteral("lblWork"), page);
    m_lblWorkPhone = label(QString(), QStringLiteral("lblWorkPhone"), page);
    QLabel* other = label(QStringLiteral("Other"), QStringLiteral("lblOther"), page);
    m_lblOtherPhone = label(QString(), QStringLiteral("lblOtherPhone"), page);
    auto* layout = new QGridLayout(page);
    layout->setHorizontalSpacing(10);
    layout->addWidget(work, 0, 0);
    layout->addWidget(m_lblWorkPhone, 0, 1);
    layout->addWidget(other, 1, 0);
    layout->addWidget(m_lblOtherPhone, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    m_tenantLabels << work << m_lblWorkPhone << other << m_lblOtherPhone;
    return page;
}

// State and zip are trimmed and joined by one space, and the join is trimmed again so a missing
// part leaves no stray blank. The comma appears only when both the city and that remainder are
// present. Example: city " Austin ", state "TX", zip "" gives "Austin, TX"; an empty city with
// "TX" and "78701" gives "TX 78701".
QString TenantPage::cityStateZip(const TenantViews::PostalAddress& address) {
    const QString stateAndZip =
        (address.state.trimmed() + QLatin1Char(' ') + address.zip.trimmed()).trimmed();
    const QString city = address.city.trimmed();
    if (city.isEmpty() || stateAndZip.isEmpty())
        return city + stateAndZip;
    return city + QStringLiteral(", ") + stateAndZip;
}

// Setting the texts alone would leave the lines hidden after hideCurrentContract or clearTenant,
// so every contract widget is shown again here.
void TenantPage::showCurrentContract(const QString& livesIn, const QString& ssRent, const QString& fwRent,
                                     const QString& expiresOn) {
    m_lblTenantLivesIn->setText(livesIn);
    m_lblSSRent->setText(ssRent);
    m_lblFWRent->setText(fwRent);
    m_lblExpireDate->setText(expiresOn);
    for (QWidget* line : std::as_const(m_currentContractLines))
        line->setVisible(true);
}

void TenantPage::hideCurrentContract() {
    for (QWidget* line : std::as_const(m_currentContractLines))
        line->setVisible(false);
}

// Text and bullet share one visibility, so an empty note hides the whole of row 3.
void TenantPage::showTransferNote(const QString& note) {
    m_lblTransferNote->setText(note);
    m_lblTransferNote->setVisible(!note.isEmpty());
    m_imgBullet4->setVisible(!note.isEmpty());
}

void TenantPage::showContact(const QString& eMail, const QString& cellPhone) {
    m_lnkEMail->setText(eMail);
    m_lblCellPhone->setText(cellPhone);
}

void TenantPage::showRentalAddress(const TenantViews::PostalAddress& address, const QString& phone) {
    // Without a rental the page says so, instead of a "Phone" caption alone.
    const bool noRental = address.addressLine1.isEmpty() && address.addressLine2.isEmpty() &&
                          cityStateZip(address).isEmpty() && phone.isEmpty();
    m_lblRentalAddressLine1->setText(noRental ? QStringLiteral("No current rental.") : address.addressLine1);
    // The Phone caption shows only with a number, so an empty phone leaves no lone caption.
    m_lblRentalPhone->setVisible(!phone.isEmpty());
    m_lblRentalAddressLine2->setText(address.addressLine2);
    // The second address line is shown only when there is one.
    m_lblRentalAddressLine2->setVisible(!address.addressLine2.isEmpty());
    m_lblRentalCityStateZip->setText(cityStateZip(address));
    m_lblRentalPhoneNumber->setText(phone);
}

void TenantPage::showPermanentAddress(const TenantViews::PostalAddress& address, const QString& phone) {
    m_lblAddressLine1->setText(address.addressLine1);
    m_lblAddressLine2->setText(address.addressLine2);
    m_lblAddressLine2->setVisible(!address.addressLine2.isEmpty());
    m_lblCityStateZip->setText(cityStateZip(address));
    m_lblPhoneNumber->setText(phone);
}

void TenantPage::showOtherContact(const QString& workPhone, const QString& otherPhone) {
    m_lblWorkPhone->setText(workPhone);
    m_lblOtherPhone->setText(otherPhone);
}

// hideCurrentContract runs first, then the lives-in label gets back its caption text. Each show*
// call then gets empty values, and its own rules hide the transfer note, bullet 4, the rental
// Phone caption and both second address lines. The rental page then reads "No current rental.".
// The group title is not touched here.
void TenantPage::clearTenant() {
    hideCurrentContract();
    m_lblTenantLivesIn->setText(QStringLiteral("Tenant lives in"));
    showTransferNote(QString());
    showContact(QString(), QString());
    showRentalAddress({}, QString());
    showPermanentAddress({}, QString());
    showOtherContact(QString(), QString());
}

void TenantPage::showTenantName(const QString& name) {
    // An empty name gives back "Tenant Information"; a name N gives "Information on N".
    m_grpTenantInformation->setTitle(name.isEmpty() ? InformationTitle
                                                    : QStringLiteral("Information on ") + name);
}

// The list holds New and Add New Tenant, built in the constructor.
void TenantPage::enableNewTenant(bool enabled) {
    for (QPushButton* button : std::as_const(m_newTenantButtons))
        button->setEnabled(enabled);
}

// The list holds Edit, Delete, Edit Tenant Information and Statement.
void TenantPage::enableTenantEditing(bool enabled) {
    for (QPushButton* button : std::as_const(m_editTenantButtons))
        button->setEnabled(enabled);
}

void TenantPage::enableWriteAContract(bool enabled) {
    m_btnWriteAContract->setEnabled(enabled);
}

void TenantPage::showRentalAddressPage() {
    m_pgcAddress->setCurrentWidget(m_tsRentalAddress);
}

// False whenever the permanent-address or other-contact page is in front.
bool TenantPage::isRentalAddressShown() const {
    return m_pgcAddress->currentWidget() == m_tsRentalAddress;
}

// Whatever showContact last set; empty after clearTenant.
QString TenantPage::eMail() const {
    return m_lnkEMail->text();
}

// Only a left-button double-click on a watched label is consumed. Rental labels are checked first
// and raise rentalAddressDoubleClicked; tenant labels raise tenantDataDoubleClicked. Everything
// else, single clicks and other buttons included, goes on to QWidget's handling.
bool TenantPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // qobject_cast gives null for anything but a label, and null is in neither list, so such
        // objects fall through.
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

// Placement uses the layout's item count: button n (from 0) goes to row n/2, column n%2, so the
// grid fills two columns row by row. Anything else added to m_actionsLayout would shift later
// buttons.
QPushButton* TenantPage::addAction(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, m_grpActions);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(LinkStyle));
    const int placed = m_actionsLayout->count();
    m_actionsLayout->addWidget(button, placed / 2, placed % 2);
    return button;
}

// Parented to the page itself, not a group; the constructor lines them up in the bottom row.
QPushButton* TenantPage::addPageButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setEnabled(false); // enabled by the tenant commands when they connect
    return button;
}
