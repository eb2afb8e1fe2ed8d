#pragma once

#include "property/contracts_for_sale.h"

#include <QDialog>

class QLabel;
class QTableWidget;
class QToolButton;

// The contracts offered for sale that run today (caption "Contracts For
// Sale"), by property and unit, with the tenant, the unit's phone and the
// comment, and their export for a spreadsheet program. Created for one use
// and shown modally.
class TfrmForSale : public QDialog {
    Q_OBJECT
public:
    explicit TfrmForSale(QWidget* parent = nullptr);

    const QList<ContractForSale>& contracts() const { return m_contracts; }
    void tlbtnExportClick();

    QToolButton* tlbtnClose;
    QToolButton* tlbtnExport;
    QTableWidget* grdForSale;
    QLabel* lblNone;

private:
    void FormCreate();
    void fitColumns();

    QList<ContractForSale> m_contracts;
};
