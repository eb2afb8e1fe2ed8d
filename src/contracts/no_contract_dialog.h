#pragma once

#include "contracts/no_contract_list.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// The "Tenants with no contracts" window: after a contract assignment, lists
// the tenants with rent payments or account entries and no contract, with
// where each is found, and prints the list to a delimited file opened in the
// spreadsheet program.
class TfrmNoContract : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNoContract(const QList<NoContractTenant>& tenants, QWidget* parent = nullptr);

    QTableWidget* grdTenants;
    QPushButton* btnClose;
    QPushButton* btnPrint;

private:
    void btnPrintClick();

    QList<NoContractTenant> m_tenants;
};
