#pragma once

#include <QDialog>
#include <QList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The "Select Contract" window: a small tool window next to the button that
// opened it, listing "All Contracts" and the period of each of the tenant's
// contracts. However it closes, its result is the contract selected, or 0
// for "All Contracts" or when nothing is selected.
class TfrmSelectContract : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectContract(QWidget* parent = nullptr);

    // Lists "All Contracts" and the tenant's contracts; nothing is selected yet.
    void GenerateInfo(qint64 tenantId);
    // Where the window shows (its top left corner, in screen coordinates).
    void setPosition(const QPoint& topLeft);
    // The contract of the selected entry, however the window closed; 0 means
    // all contracts ("All Contracts" or no entry selected).
    qint64 chosenContractId() const;

    // Shows the window for the tenant beside the widget; the contract chosen.
    static qint64 choose(qint64 tenantId, QWidget* beside);

    QListWidget* lstContracts;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<qint64> m_contractIds; // parallel to the list; 0 for "All Contracts"
    QPoint m_position;
    bool m_positioned = false;
};
