#pragma once

#include <QDialog>

class Dataset;
class DatasetGrid;
class QAction;
class QLabel;

// The tenant recycle bin: lists the tenants sent to the recycle bin and
// restores them to the tenant list or deletes them for good. A permanent
// delete removes only the tenant's own row; its contracts, payments, account
// entries and notes stay in the database.
class TfrmTenantRecycleBin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTenantRecycleBin(QWidget* parent = nullptr);
    ~TfrmTenantRecycleBin() override;

    Dataset* list() const { return m_list; }

public slots:
    void btnRestoreClick();
    void btnDeleteClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Reopens the list (at every activation and after each change).
    void FormActivate();
    void EnableButtons();

    Dataset* m_list;
    DatasetGrid* m_grid;
    QAction* m_btnClose;
    QAction* m_btnRestore;
    QAction* m_btnDelete;
};
