#pragma once

#include "contracts/hidden_contract_cleaner.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTableWidget;

// The "Hidden Contract Cleaner": as soon as it is first shown it examines
// every contract, deletes the hidden ones (see HiddenContractCleaner) and
// lists them with their tenant and dates; "No hidden contracts found." when
// there were none.
class TfrmCleanContracts : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCleanContracts(QWidget* parent = nullptr);

    bool hasRun() const { return m_hasRun; }
    const QList<HiddenContractCleaner::Cleaned>& cleaned() const { return m_cleaned; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs the cleaner once and lists what it deleted.
    void cleanContracts();
    void listCleaned();

    QProgressBar* ProgressBar1;
    QLabel* lblCleaned;
    QTableWidget* grdCleaned;
    QList<HiddenContractCleaner::Cleaned> m_cleaned;
    bool m_started = false;
    bool m_hasRun = false;
};
