#pragma once

#include "people/tenant_views.h"

#include <QList>
#include <QWidget>

class LinkLabel;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The "Tenant" page of the main window: the "Tenant Information" group (where
// the selected tenant lives, the rents and end of the current contract, a
// transfer note, e-mail, cell phone, the map button and the sub-pages "Rental
// Address", "Permanent Address" and "Other Contact Information"), below it the
// "Actions" group of link-style buttons, and the buttons Statement, New, Edit
// and Delete. The tenant browser fills it; the page only shows and tells.
class TenantPage : public QWidget {
    Q_OBJECT
public:
    explicit TenantPage(QWidget* parent = nullptr);

    // The layout of the "Tenant Information" group, below its fixed lines.
    QVBoxLayout* informationLayout() const { return m_informationLayout; }

    // The lines of the contract in force today: Name + " is living in - "
    // + property + ": " + unit, the two seasonal rents and the end date.
    void showCurrentContract(const QString& livesIn, const QString& ssRent, const QString& fwRent,
                             const QString& expiresOn);
    // Hides those lines and their bullets (no contract in force today).
    void hideCurrentContract();
    // "This contract was transferred from ..." with its bullet; hidden when empty.
    void showTransferNote(const QString& note);
    void showContact(const QString& eMail, const QString& cellPhone);
    void showRentalAddress(const TenantViews::PostalAddress& address, const QString& phone);
    void showPermanentAddress(const TenantViews::PostalAddress& address, const QString& phone);
    void showOtherContact(const QString& workPhone, const QString& otherPhone);
    // Empties every value (no tenant is listed).
    void clearTenant();

    // True while the "Rental Address" sub-page is the one shown.
    bool isRentalAddressShown() const;
    // The e-mail address as shown.
    QString eMail() const;

    QGroupBox* grpTenantInformation;
    QLabel* lblTenantLivesIn;
    QLabel* lblRent;
    QLabel* lblSS;
    QLabel* lblSSRent;
    QLabel* lblFW;
    QLabel* lblFWRent;
    QLabel* lblContractExpires;
    QLabel* lblExpireDate;
    QLabel* lblTransferNote;
    QLabel* imgBullet1;
    QLabel* imgBullet2;
    QLabel* imgBullet3;
    QLabel* imgBullet4;
    QLabel* lblEMail;
    LinkLabel* lnkEMail;
    QLabel* lblCell;
    QLabel* lblCellPhone;
    QPushButton* btnMap;
    QTabWidget* pgcAddress;
    QWidget* tsRentalAddress;
    QWidget* tsPermanentAddress;
    QWidget* tsOtherContact;
    QLabel* lblRentalAddressLine1;
    QLabel* lblRentalAddressLine2;
    QLabel* lblRentalCityStateZip;
    QLabel* lblRentalPhone;
    QLabel* lblRentalPhoneNumber;
    QLabel* lblAddressLine1;
    QLabel* lblAddressLine2;
    QLabel* lblCityStateZip;
    QLabel* lblPhone;
    QLabel* lblPhoneNumber;
    QLabel* lblWork;
    QLabel* lblWorkPhone;
    QLabel* lblOther;
    QLabel* lblOtherPhone;

    QGroupBox* grpActions;
    QPushButton* btnMakeANote;
    QPushButton* btnEnterARentPayment;
    QPushButton* btnWriteAContract;
    QPushButton* btnMakeAnAccountEntry;
    QPushButton* btnEditTenantInformation;
    QPushButton* btnAddNewTenant;
    QPushButton* btnStatement;
    QPushButton* btnPageNewTenant;
    QPushButton* btnPageEditTenant;
    QPushButton* btnPageDeleteTenant;

    // "City, State Zip" with the parts that are there.
    static QString cityStateZip(const TenantViews::PostalAddress& address);

signals:
    void eMailClicked();
    void mapClicked();
    // A double-click on the rental address.
    void rentalAddressDoubleClicked();
    // A double-click on a label or value of the tenant's own data.
    void tenantDataDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInformation();
    QWidget* buildRentalAddressPage();
    QWidget* buildPermanentAddressPage();
    QWidget* buildOtherContactPage();
    QLabel* label(const QString& text, const QString& objectName, QWidget* parent);
    QLabel* bullet(const QString& objectName);
    QPushButton* addAction(const QString& caption, const QString& objectName);
    QPushButton* addPageButton(const QString& caption, const QString& objectName);

    QVBoxLayout* m_informationLayout;
    QGridLayout* m_actionsLayout;
    QList<QLabel*> m_rentalLabels;
    QList<QLabel*> m_tenantLabels;
    QList<QWidget*> m_currentContractLines;
};
