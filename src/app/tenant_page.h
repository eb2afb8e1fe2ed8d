#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;
class QVBoxLayout;

// The "Tenant" page of the main window: the "Tenant Information" group (filled
// by the tenant browser), the "Actions" group of link-style buttons and the
// buttons Statement, New, Edit and Delete.
class TenantPage : public QWidget {
    Q_OBJECT
public:
    explicit TenantPage(QWidget* parent = nullptr);

    // The layout of the "Tenant Information" group.
    QVBoxLayout* informationLayout() const { return m_informationLayout; }

    QGroupBox* grpTenantInformation;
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

private:
    QPushButton* addAction(const QString& caption, const QString& objectName);
    QPushButton* addPageButton(const QString& caption, const QString& objectName);

    QVBoxLayout* m_informationLayout;
    QVBoxLayout* m_actionsLayout;
};
