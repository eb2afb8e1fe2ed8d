#pragma once

#include <QObject>

class TfrmMain;

// Keeps the Rent page on the selected tenant and the selected payment month:
// the notice when no contract covers the month, the complex-schedule notice
// and the two season amounts of the month's first contract.
class RentController : public QObject {
    Q_OBJECT
public:
    explicit RentController(TfrmMain& main);

    // Reads the tenant and month again (after selection or data changes).
    void refresh();

private:
    TfrmMain& m_main;
};
