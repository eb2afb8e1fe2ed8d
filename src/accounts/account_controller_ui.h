#pragma once

#include <QDate>
#include <QObject>

class AccountPage;
class TenantContext;

// The Account page at work: keeps the "New Account Entry" inputs on the
// selected tenant (the contract list preset to the contract in force today or
// the nearest one, the no-contract notice, the remembered entry date),
// records, edits and deletes the tenant's entries and keeps the totals row.
class AccountController : public QObject {
    Q_OBJECT
public:
    AccountController(TenantContext& context, AccountPage& page);

public slots:
    void SpeedButton3Click();
    void spdbtnEditFeesClick();
    void spdbtnDeleteFeeClick();
    // Reopens the entries and recomputes the totals; selects the entry (0: keep the selection).
    void reopenEntries(qint64 feeId = 0);

private:
    // The entries, the totals and the inputs follow the tenant.
    void tenantRefreshed(qint64 tenantId);
    // The contract list of the new entry: the tenant's contracts, or the
    // notice that the tenant has none.
    void showContracts(qint64 tenantId);
    void UpdateTotalFees();
    // The selected entry changed: its details and the buttons follow.
    void sqlFeeAfterScroll();
    qint64 selectedFeeId() const;

    TenantContext& m_context;
    AccountPage& m_page;
    // Left in "Date", kept across tenants; today at start.
    QDate m_entryDate;
    // The tenant whose contracts the list shows: the user's choice stays while it is the same tenant.
    qint64 m_contractsTenantId = 0;
};
