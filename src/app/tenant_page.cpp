/*
 * Builds the Tenant page widget: a "Tenant Information" box and an "Actions" box side by side in a
 * 3 to 1 width ratio, above a row of four page buttons. Actions are flat, link-styled buttons
 * stacked in order in the Actions box. The page buttons, and three of the actions, start disabled.
 * The widgets are public members so that other code can connect and enable them; TenantCommands,
 * for example, enables the New and Add New Tenant buttons.
 */
#include "app/tenant_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Enabled links are borderless, left-aligned and underlined in the palette's link colour; disabled
// ones show in the mid colour without an underline.
const char* const LinkStyle = "QPushButton { border: none; color: palette(link); text-align: left; "
                              "text-decoration: underline; padding: 2px; }"
                              "QPushButton:disabled { color: palette(mid); text-decoration: none; }";
}

TenantPage::TenantPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsTenant"));

    grpTenantInformation = new QGroupBox(QStringLiteral("Tenant Information"), this);
    grpTenantInformation->setObjectName(QStringLiteral("grpTenantInformation"));
    m_informationLayout = new QVBoxLayout(grpTenantInformation);

    grpActions = new QGroupBox(QStringLiteral("Actions"), this);
    grpActions->setObjectName(QStringLiteral("grpActions"));
    // m_actionsLayout must exist before the addAction calls below, because each call adds its
    // button to it.
    m_actionsLayout = new QVBoxLayout(grpActions);
    btnMakeANote = addAction(QStringLiteral("Make a Note"), QStringLiteral("btnMakeANote"));
    btnEnterARentPayment =
        addAction(QStringLiteral("Enter a Rent Payment"), QStringLiteral("btnEnterARentPayment"));
    btnWriteAContract = addAction(QStringLiteral("Write a Contract"), QStringLiteral("btnWriteAContract"));
    btnMakeAnAccountEntry =
        addAction(QStringLiteral("Make an Account Entry"), QStringLiteral("btnMakeAnAccountEntry"));
    btnEditTenantInformation =
        addAction(QStringLiteral("Edit Tenant Information"), QStringLiteral("btnEditTenantInformation"));
    btnAddNewTenant = addAction(QStringLiteral("Add New Tenant"), QStringLiteral("btnAddNewTenant"));
    // The stretch after the last action keeps the links packed at the top of the box.
    m_actionsLayout->addStretch();
    // Contracts and the tenant editor come with their own subsystems.
    for (QPushButton* pending : {btnWriteAContract, btnEditTenantInformation, btnAddNewTenant})
        pending->setEnabled(false);

    auto* groups = new QHBoxLayout;
    groups->addWidget(grpTenantInformation, 3);
    groups->addWidget(grpActions, 1);

    auto* buttons = new QHBoxLayout;
    btnStatement = addPageButton(QStringLiteral("Statement"), QStringLiteral("btnStatement"));
    btnPageNewTenant = addPageButton(QStringLiteral("New"), QStringLiteral("btnPageNewTenant"));
    btnPageEditTenant = addPageButton(QStringLiteral("Edit"), QStringLiteral("btnPageEditTenant"));
    btnPageDeleteTenant = addPageButton(QStringLiteral("Delete"), QStringLiteral("btnPageDeleteTenant"));
    for (QPushButton* button : {btnStatement, btnPageNewTenant, btnPageEditTenant, btnPageDeleteTenant}) {
        // A minimum width of 40 keeps short captions such as "New" from narrowing their buttons
        // further.
        button->setMinimumWidth(40);
        buttons->addWidget(button);
    }
    // The trailing stretch keeps the four buttons together on the left.
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
}

// Relies on grpActions and m_actionsLayout already existing: the button is a child of the Actions
// box and goes to the end of its layout.
QPushButton* TenantPage::addAction(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, grpActions);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(LinkStyle));
    m_actionsLayout->addWidget(button);
    return button;
}

// The button is a child of the page but is not put in any layout; the constructor places it in the
// button row.
QPushButton* TenantPage::addPageButton(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setEnabled(false); // the tenant commands come with the tenant subsystem
    return button;
}
