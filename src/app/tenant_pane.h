#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QPushButton;
class QTableView;
class TenantDatasets;

// The tenant pane pnlMain left of the main window's splitter: the "Tenants"
// view list cboTenantList, the "Rental" filter cboRental, the tenant grid on
// sqlTenant and the buttons Export, New, Edit and Delete.
class TenantPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 394;
    static constexpr int MinimumWidth = 200;

    explicit TenantPane(TenantDatasets* tenants, QWidget* parent = nullptr);

    // Rewrites the texts of the day-count views (4..7) with the current
    // "Display Days", keeping the selected view.
    void PopulateTenantComboBox();
    // Rebuilds the rental list: "All Rentals", then one entry per unit of an
    // active property; keeps the selected entry when it still exists, else
    // selects "All Rentals".
    void PopulateRentalComboBox();
    // The unit of rental entry i (i >= 1) is rentalUnitIds()[i - 1].
    const QList<qint64>& rentalUnitIds() const { return m_rentalUnitIds; }

    // Selects a view and a rental entry; an index outside a list selects its first entry.
    void selectTenantView(int view);
    void selectRental(int index);

    // Both drop-downs get this width (the splitter rule).
    void setSelectorWidth(int width);

    QComboBox* cboTenantList;
    QComboBox* cboRental;
    QTableView* grdTenant;
    QPushButton* btnExportTenants;
    QPushButton* btnNewTenant;
    QPushButton* btnEditTenant;
    QPushButton* btnDeleteTenant;

private:
    TenantDatasets* m_tenants;
    QList<qint64> m_rentalUnitIds;
};
