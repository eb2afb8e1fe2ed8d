#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TContractMonth;

// The "Multiple Contracts" window: when a tenant has more than one contract
// in a rent month, it lists them with their figures and asks to which
// contract a rent payment is assigned. The caller gives the computed month
// (which it keeps), the header text and the contract to preselect.
class TfrmMultipleContracts : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMultipleContracts(const TContractMonth& month, QWidget* parent = nullptr);

    void setHeader(const QString& text);
    // Fills the drop-down with the tenant's contracts whose dates overlap the
    // rent period (at most 8 rows open at once).
    void SetupData();
    // Selects the contract in the drop-down when it is listed there.
    void selectContract(qint64 contractId);
    // The contract chosen in the drop-down; 0 when none is.
    qint64 chosenContractId() const;

    // Shows the window through the platform; the chosen contract on OK,
    // nothing on Cancel.
    static std::optional<qint64> choose(const TContractMonth& month, const QString& header,
                                        qint64 preselectedContractId, QWidget* parent = nullptr);

    QLabel* lblHeader;
    QComboBox* cboContract;
    QTableWidget* grdContracts;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void fillGrid();
    void grdContractsClick(int row);

    const TContractMonth& m_month;
};
