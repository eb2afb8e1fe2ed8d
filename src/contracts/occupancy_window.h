#pragma once

#include "contracts/occupancy_figures.h"
#include "contracts/unit_occupants.h"

#include <QDialog>

class DatasetGrid;
class LinkLabel;
class OccupancyPieWidget;
class ProjectedOccupancyWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TfrmData;

// The occupancy window (caption "Occupancy"): for the property and unit
// chosen in the data module's active-property and unit lists, the beds let
// today and their share for the unit and the property, the unit's occupants
// on the rent begin day of the next twelve months as a chart or numbers, and
// the tenants living in the unit at the beginning, middle or end of a chosen
// month, with their export and e-mail to them or to the owner. Created for
// one use and shown modally.
class TfrmOccupancy : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOccupancy(TfrmData& data, QWidget* parent = nullptr);
    ~TfrmOccupancy() override;

    const OccupancyFigures& figures() const { return m_figures; }
    const QList<UnitOccupant>& occupants() const { return m_occupants; }

    // Today's and the projected figures of the selected unit.
    void ShowCurrentOccupancy();
    // The tenants of the selected unit on the day the three lists choose.
    void ShowTenants();

    void tlbtnContractsClick();
    void tlbtnExportClick();
    void lblEMailTenantsClick();
    void lblEMailOwnerClick();

    QToolButton* tlbtnClose;
    QToolButton* tlbtnContracts;
    QToolButton* tlbtnExport;
    DatasetGrid* grdProperty;
    DatasetGrid* grdUnit;
    QLabel* lblUnitAvailable;
    QLabel* lblUnitOccupied;
    QLabel* lblUnitVacant;
    QLabel* lblUnitRate;
    QLabel* lblPropertyAvailable;
    QLabel* lblPropertyOccupied;
    QLabel* lblPropertyVacant;
    QLabel* lblPropertyRate;
    OccupancyPieWidget* chtPie;
    QLabel* lblProjectedNote;
    QRadioButton* rdoChart;
    QRadioButton* rdoNumbers;
    QStackedWidget* stkProjected;
    ProjectedOccupancyWidget* chtProjected;
    QTableWidget* grdProjected;
    QLabel* lblTenantsCaption;
    QComboBox* cboPeriod;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    QTableWidget* grdTenants;
    LinkLabel* lblEMailTenants;
    LinkLabel* lblEMailOwner;

private:
    QWidget* buildToolBar();
    QWidget* buildRentalGroup();
    QWidget* buildCurrentGroup();
    QWidget* buildProjectedGroup();
    QWidget* buildTenantsGroup();
    void fillCurrentFigures();
    void fillProjected();
    void fillTenantGrid();
    void selectionChanged();
    qint64 selectedUnit() const;
    UnitOccupants::Period selectedPeriod() const;

    TfrmData& m_data;
    OccupancyFigures m_figures;
    QList<UnitOccupant> m_occupants;
};
