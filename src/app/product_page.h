#pragma once

#include <QWidget>

class LinkLabel;
class QFrame;
class QLabel;
class QVBoxLayout;

// The product page of the main window (tab "Marvane"): the product logo panel
// pnlMarvane (the school logo beside the product logo in the school edition),
// the no-tenant panel pnlNoTenant and the maker logo imgHestrum at the bottom.
class ProductPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductPage(QWidget* parent = nullptr);

    // The school edition shows the school logo; every other edition centres the
    // product logo in its panel, 10 pixels above the vertical centre.
    void setSchoolEdition(bool school);
    // The maker's display name, shown as the hint of the maker logo.
    void setMakerName(const QString& name);

    // Shows the no-tenant panel: with tenants that the drop-downs exclude, the
    // "excludes all tenants" text and the links "Tenants" and "Rental"; without
    // any tenant, "No tenants have been entered into Marvane." and "Add a tenant now.".
    void showNoTenantPanel(bool tenantsExist);
    void hideNoTenantPanel();

    QFrame* pnlMarvane;
    QLabel* imgMarvane;
    QLabel* imgSchool;
    QFrame* pnlNoTenant;
    QLabel* lblNoTenant;
    QLabel* lblCriteriaExcludeTenants;
    LinkLabel* lnkTenants;
    LinkLabel* lnkRental;
    QLabel* lblNoTenantsEntered;
    LinkLabel* lnkAddTenantNow;
    LinkLabel* imgHestrum;

signals:
    void productLogoClicked();
    void makerLogoClicked();
    void tenantsLinkClicked();
    void rentalLinkClicked();
    void addTenantLinkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLogoPanel();
    void buildNoTenantPanel();

    QVBoxLayout* m_logoLayout = nullptr;
};
