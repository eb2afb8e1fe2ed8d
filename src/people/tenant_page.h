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

    // The captions that name the tenant: "Information on " + name; the plain
    // caption when the name is empty.
    void showTenantName(const QString& name);
    // "New", "Add New Tenant": enabled once the tenant commands answer them.
    void enableNewTenant(bool enabled);
    // "Edit", "Delete", "Edit Tenant Information" and "Statement": enabled while a tenant is listed.
    void enableTenantEditing(bool enabled);
    // "Write a Contract": enabled once the contract commands answer it.
    void enableWriteAContract(bool enabled);
    // Makes the "Rental Address" sub-page the one shown.
    void showRentalAddressPage();

    // True while the "Rental Address" sub-page is the one shown.
    bool isRentalAddressShown() const;
    // The e-mail address as shown.
    QString eMail() const;

    // "City, State Zip" with the parts that are there.
    static QString cityStateZip(const TenantViews::PostalAddress& address);

signals:
    // The "Actions" that lead to another page.
    void makeANoteClicked();
    void enterARentPaymentClicked();
    void writeAContractClicked();
    void makeAnAccountEntryClicked();
    // "New" and "Add New Tenant"; "Edit" and "Edit Tenant Information"; "Delete".
    void newTenantClicked();
    void editTenantClicked();
    void deleteTenantClicked();
    // "Statement": the tenant statement; the button is where the contract choice shows.
    void statementClicked(QWidget* button);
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

    QGroupBox* m_grpTenantInformation;
    QLabel* m_lblTenantLivesIn;
    QLabel* m_lblSSRent;
    QLabel* m_lblFWRent;
    QLabel* m_lblExpireDate;
    QLabel* m_lblTransferNote;
    QLabel* m_imgBullet4;
    LinkLabel* m_lnkEMail;
    QLabel* m_lblCellPhone;
    QTabWidget* m_pgcAddress;
    QWidget* m_tsRentalAddress;
    QLabel* m_lblRentalAddressLine1;
    QLabel* m_lblRentalAddressLine2;
    QLabel* m_lblRentalCityStateZip;
    QLabel* m_lblRentalPhone;
    QLabel* m_lblRentalPhoneNumber;
    QLabel* m_lblAddressLine1;
    QLabel* m_lblAddressLine2;
    QLabel* m_lblCityStateZip;
    QLabel* m_lblPhoneNumber;
    QLabel* m_lblWorkPhone;
    QLabel* m_lblOtherPhone;
    QGroupBox* m_grpActions;
    QPushButton* m_btnWriteAContract;
    QList<QPushButton*> m_newTenantButtons;
    QList<QPushButton*> m_editTenantButtons;
    QVBoxLayout* m_informationLayout;
    QGridLayout* m_actionsLayout;
    QList<QLabel*> m_rentalLabels;
    QList<QLabel*> m_tenantLabels;
    QList<QWidget*> m_currentContractLines;
};
