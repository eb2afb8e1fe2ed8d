#pragma once

#include <QDialog>

class DatasetGrid;
class QLabel;
class QMenu;
class QPushButton;
class QAction;
class TfrmData;

// The rentals window: the properties above and the units of the selected
// property below, with their commands (new, edit, delete, deactivate). It
// lives for the whole run and is shown modally; on closing it refreshes the
// datasets that list properties and units and asks the main window, through
// its signals, to refresh the tenant's rental and the rental filter.
class TfrmUnit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUnit(TfrmData& data, QWidget* parent = nullptr);

    // The next activation moves to the property and unit that are current in
    // sqlBuildingWithUnit and sqlBuildingUnit (the contract being edited).
    void requestPositionOnUnit() { m_positionOnUnit = true; }
    // Something was changed in properties or units since the window was last shown.
    bool rentalsChanged() const { return m_rentalsChanged; }

    void EnableButtons();

    // The commands of the buttons and the context menus.
    void NewProperty();
    void EditProperty();
    void DeleteProperty();
    void ToggleActive();
    void NewUnit();
    void EditUnit();
    void DeleteUnit();

    void done(int result) override;

signals:
    // The main window reopens the selected tenant's current and future address.
    void tenantAddressesNeedRefresh();
    // The main window refreshes the selected tenant's pages.
    void tenantDetailsNeedRefresh();
    // The main window rebuilds its rental filter list.
    void rentalFilterNeedsRebuild();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildPropertyGroup();
    QWidget* buildUnitGroup();
    QPushButton* addButton(const QString& caption, const QString& objectName, void (TfrmUnit::*command)());
    void buildPropertyMenu();
    void buildUnitMenu();
    void preparePropertyMenu();
    void prepareUnitMenu();
    void FormActivate();
    void positionOnContractUnit();
    void closingRefresh();
    void reopenRentalDatasets();
    void showGrids(bool visible);

    TfrmData& m_data;
    bool m_positionOnUnit = false;
    bool m_rentalsChanged = false;
    DatasetGrid* m_properties;
    DatasetGrid* m_units;
    QWidget* m_grids;
    QLabel* m_updating;
    QPushButton* m_btnEditProperty;
    QPushButton* m_btnDeleteProperty;
    QPushButton* m_btnNewUnit;
    QPushButton* m_btnEditUnit;
    QPushButton* m_btnDeleteUnit;
    QMenu* m_propertyMenu;
    QMenu* m_unitMenu;
    QAction* m_actToggleActive = nullptr;
};
