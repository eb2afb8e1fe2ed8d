#pragma once

#include <QDate>
#include <QObject>

class RentPage;
class TenantContext;

// The Rent page at work: keeps the "New Rent Payment" inputs on the selected
// tenant and payment month (the notices, the season amounts, the rent due as
// the "Rent" preset, the remembered payment date), records a payment with
// all its questions, and lists, edits and deletes the tenant's payments.
class RentController : public QObject {
    Q_OBJECT
public:
    RentController(TenantContext& context, RentPage& page);

    // RefreshRentEntry: the inputs for the selected tenant, month and year.
    void refresh();

public slots:
    void spdbtnPayNowClick();
    void spdbtnEditHistoryClick();
    void spdbtnDeleteRentClick();

signals:
    // A payment was recorded or deleted together with account entries.
    void accountEntriesChanged();

private:
    // The list follows the tenant; it is opened here when the tenant list opened before it.
    void tenantRefreshed(qint64 tenantId);
    // The selected payment changed: its details and the buttons follow.
    void sqlPaymentAfterScroll();
    // Reopens the payments and selects the payment (0: keep the selection).
    void reopenPayments(qint64 paymentId);
    qint64 selectedPaymentId() const;

    TenantContext& m_context;
    RentPage& m_page;
    // Left in "Date", kept across tenants, months and years; today at start.
    QDate m_paymentDate;
};
