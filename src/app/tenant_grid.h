#pragma once

#include <QTableView>

class Dataset;
class TenantGridModel;

// The tenant grid grdTenant of the tenant pane: the tenant list with the
// columns "Last Name", "First Name", "Middle Name" and "Student ID", read-only,
// whole rows, sorted by last name; typing jumps to a last name. It tells which
// row of the tenant list the user chose and shows the list's current row as
// its selection. The columns keep their widths while the pane has room for
// them; in a narrower pane they share its width, so that all four show.
class TenantGrid : public QTableView {
    Q_OBJECT
public:
    explicit TenantGrid(Dataset* tenantList, QWidget* parent = nullptr);

    TenantGridModel* gridModel() const { return m_model; }
    // Selects the grid row of a tenant list's row (none for -1) without telling.
    void showTenantRow(int tenantRow);
    // The tenant list's row shown in the first grid row, -1 when the grid is empty.
    int firstTenantRow() const;

    // Type-ahead: always on the last name, whichever cell was clicked.
    void keyboardSearch(const QString& search) override;

signals:
    // The user moved the selection to this row of the tenant list.
    void tenantRowChosen(int tenantRow);
    // A double-click on a row.
    void rowDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void currentRowChanged(const QModelIndex& current);
    // The columns at their own widths, or shrunk alike to the width shown
    // (never narrower than their headings).
    void fitColumns();
    // The narrowest a column may be with its heading whole.
    int headingWidth(int column) const;

    TenantGridModel* m_model;
    bool m_showing = false;
};
