#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QPushButton;
class TenantDatasets;
class TenantGrid;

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
    // "Display Days", keeping the selected view. When the day count changed
    // while one of those views is selected, tells so (dayCountViewRelabelled),
    // so that the list is filtered again at once.
    void PopulateTenantComboBox();
    // Rebuilds the rental list: "All Rentals", then one entry per unit of an
    // active property; keeps the selected entry when it still exists, else
    // selects "All Rentals". Tells when the selected entry now stands for
    // another unit (rentalUnitChanged).
    void PopulateRentalComboBox();
    // The unit of rental entry i (i >= 1) is rentalUnitIds()[i - 1].
    const QList<qint64>& rentalUnitIds() const { return m_rentalUnitIds; }

    // Selects a view and a rental entry; an index outside a list selects its first entry.
    void selectTenantView(int view);
    void selectRental(int index);

    // Both drop-downs get this width (the splitter rule).
    void setSelectorWidth(int width);

    // The unit of the selected rental entry, 0 for "All Rentals".
    qint64 selectedRentalUnit() const;

    QComboBox* cboTenantList;
    QComboBox* cboRental;
    TenantGrid* grdTenant;
    QPushButton* btnExportTenants;
    QPushButton* btnNewTenant;
    QPushButton* btnEditTenant;
    QPushButton* btnDeleteTenant;

signals:
    // The day count of the selected view changed with "Display Days".
    void dayCountViewRelabelled();
    // The rental list was rebuilt and its selected entry stands for another unit.
    void rentalUnitChanged();

private:
    TenantDatasets* m_tenants;
    QList<qint64> m_rentalUnitIds;
    int m_labelledDays = 0;
};
