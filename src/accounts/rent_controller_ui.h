#pragma once

#include <QObject>

class RentPage;
class TenantContext;

// Keeps the Rent page on the selected tenant and the selected payment month:
// the notice when no contract covers the month, the complex-schedule notice
// and the two season amounts of the month's first contract.
class RentController : public QObject {
    Q_OBJECT
public:
    RentController(TenantContext& context, RentPage& page);

    // Reads the tenant and month again (after selection or data changes).
    void refresh();

private:
    TenantContext& m_context;
    RentPage& m_page;
};
