/*
 * Builds a white product page with three parts: a clickable logo panel holding the product logo
 * and an optional school logo, a hidden no-tenant panel of messages and links, and a maker logo
 * along the bottom. The constructor must build both panels before laying out the page, and it must
 * have built the logo panel before setSchoolEdition runs. Clicks on the links and logos leave the
 * page only as signals. showNoTenantPanel picks which messages the panel shows, and
 * hideNoTenantPanel hides it again.
 */
#include "app/product_page.h"

#include "app/app_images.h"
#include "common/widgets/fitted_picture.h"
#include "common/widgets/link_label.h"
#include "people/tenant_views.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// A logo that shrinks with a small window instead of being cut off.
QLabel* pictureLabel(const QString& image, const QString& objectName, QWidget* parent) {
    // The fitting widget is handed back as a plain QLabel, so callers only use label calls on it.
    auto* label = new FittedPicture(AppImages::pixmap(image), parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace

ProductPage::ProductPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsMarvane"));
    // Without auto-fill, the white Window colour set below would never be painted behind the child
    // widgets.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Both builders must run before the layout below, which adds pnlMarvane and pnlNoTenant and
    // would otherwise receive null pointers.
    buildLogoPanel();
    buildNoTenantPanel();

    imgHestrum = new LinkLabel(QString(), this);
    imgHestrum->setObjectName(QStringLiteral("imgHestrum"));
    imgHestrum->setPixmap(AppImages::pixmap(QStringLiteral("hestrum-logo")));
    connect(imgHestrum, &LinkLabel::clicked, this, &ProductPage::makerLogoClicked);

    // The no-tenant panel is centred by stretches, not by an alignment, so that
    // its wrapped text gets the height it needs at the panel's width.
    auto* noTenantRow = new QHBoxLayout;
    noTenantRow->addStretch();
    // The panel's stretch factor of 100 takes the free width before the two zero-factor stretches
    // do. Its maximum width of 420 then stops it, and the stretches split what is left evenly,
    // which centres it.
    noTenantRow->addWidget(pnlNoTenant, 100);
    noTenantRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    // A stretch of 1 gives the logo panel all spare height, which pushes the maker logo to the
    // bottom edge.
    layout->addWidget(pnlMarvane, 1);
    layout->addLayout(noTenantRow);
    layout->addWidget(imgHestrum, 0, Qt::AlignHCenter | Qt::AlignBottom);
    // This needs imgSchool and m_logoLayout from buildLogoPanel, and it starts the page in the
    // non-school layout.
    setSchoolEdition(false);
}

void ProductPage::buildLogoPanel() {
    pnlMarvane = new QFrame(this);
    pnlMarvane->setObjectName(QStringLiteral("pnlMarvane"));
    pnlMarvane->setCursor(Qt::PointingHandCursor);
    // A left-button release on the panel is turned into productLogoClicked by eventFilter.
    pnlMarvane->installEventFilter(this);
    imgMarvane = pictureLabel(QStringLiteral("marvane-logo"), QStringLiteral("imgMarvane"), pnlMarvane);
    imgSchool = pictureLabel(QStringLiteral("school-logo"), QStringLiteral("imgSchool"), pnlMarvane);

    auto* logos = new QHBoxLayout;
    logos->addStretch();
    logos->addWidget(imgMarvane);
    logos->addSpacing(24);
    logos->addWidget(imgSchool);
    logos->addStretch();
    // The layout is kept as a member so setSchoolEdition can change its bottom margin later. Its
    // two stretches centre the row of logos vertically.
    m_logoLayout = new QVBoxLayout(pnlMarvane);
    m_logoLayout->addStretch();
    m_logoLayout->addLayout(logos);
    m_logoLayout->addStretch();
}

void ProductPage::buildNoTenantPanel() {
    pnlNoTenant = new QFrame(this);
    pnlNoTenant->setObjectName(QStringLiteral("pnlNoTenant"));
    pnlNoTenant->setFrameShape(QFrame::StyledPanel);
    lblNoTenant = new QLabel(TenantViews::NoTenantHeading, pnlNoTenant);
    lblNoTenant->setObjectName(QStringLiteral("lblNoTenant"));
    QFont heading = lblNoTenant->font();
    heading.setBold(true);
    lblNoTenant->setFont(heading);
    lblCriteriaExcludeTenants = new QLabel(TenantViews::CriteriaExcludeAllText, pnlNoTenant);
    lblCriteriaExcludeTenants->setObjectName(QStringLiteral("lblCriteriaExcludeTenants"));
    lblCriteriaExcludeTenants->setWordWrap(true);
    lnkTenants = new LinkLabel(TenantViews::TenantsLinkText, pnlNoTenant);
    lnkTenants->setObjectName(QStringLiteral("lnkTenants"));
    lnkRental = new LinkLabel(TenantViews::RentalLinkText, pnlNoTenant);
    lnkRental->setObjectName(QStringLiteral("lnkRental"));
    lblNoTenantsEntered = new QLabel(TenantViews::NoTenantsEnteredText, pnlNoTenant);
    lblNoTenantsEntered->setObjectName(QStringLiteral("lblNoTenantsEntered"));
    lnkAddTenantNow = new LinkLabel(TenantViews::AddTenantLinkText, pnlNoTenant);
    lnkAddTenantNow->setObjectName(QStringLiteral("lnkAddTenantNow"));
    for (LinkLabel* link : {lnkTenants, lnkRental, lnkAddTenantNow})
        link->setLinkStyle(true);
    connect(lnkTenants, &LinkLabel::clicked, this, &ProductPage::tenantsLinkClicked);
    connect(lnkRental, &LinkLabel::clicked, this, &ProductPage::rentalLinkClicked);
    connect(lnkAddTenantNow, &LinkLabel::clicked, this, &ProductPage::addTenantLinkClicked);

    auto* links = new QHBoxLayout;
    links->addWidget(lnkTenants);
    links->addWidget(lnkRental);
    links->addStretch();
    auto* layout = new QVBoxLayout(pnlNoTenant);
    layout->addWidget(lblNoTenant);
    layout->addWidget(lblCriteriaExcludeTenants);
    layout->addLayout(links);
    layout->addWidget(lblNoTenantsEntered);
    layout->addWidget(lnkAddTenantNow);
    pnlNoTenant->setMaximumWidth(420);
    // The panel stays hidden until showNoTenantPanel is called.
    pnlNoTenant->hide();
}

void ProductPage::setSchoolEdition(bool school) {
    imgSchool->setVisible(school);
    // Without the school logo the product logo sits 10 pixels above the centre.
    m_logoLayout->setContentsMargins(0, 0, 0, school ? 0 : 20);
}

void ProductPage::setMakerName(const QString& name) {
    imgHestrum->setToolTip(name);
}

// With tenantsExist true, the criteria text and the Tenants/Rental links are shown. With false,
// only the no-tenants text and the add-tenant link appear.
void ProductPage::showNoTenantPanel(bool tenantsExist) {
    lblCriteriaExcludeTenants->setVisible(tenantsExist);
    lnkTenants->setVisible(tenantsExist);
    lnkRental->setVisible(tenantsExist);
    lblNoTenantsEntered->setVisible(!tenantsExist);
    lnkAddTenantNow->setVisible(!tenantsExist);
    pnlNoTenant->show();
}

void ProductPage::hideNoTenantPanel() {
    pnlNoTenant->hide();
}

bool ProductPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts, so a right click or a press alone emits nothing.
    if (watched == pnlMarvane && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit productLogoClicked();
    // The event is always passed on unfiltered, so the panel still receives its normal mouse
    // handling after the signal.
    return QWidget::eventFilter(watched, event);
}
