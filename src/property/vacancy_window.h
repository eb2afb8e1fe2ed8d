#pragma once

#include "property/vacancy_months.h"

#include <QDialog>

class Dataset;
class DatasetGrid;
class QGroupBox;
class QLabel;
class QToolButton;
class TfrmData;
class VacancyChartWidget;

// The vacancy report (caption "Monthly Vacancies"): a chart of the empty beds
// of the active properties in each of 24 months, and for the selected month
// the units with their empty beds, as stored by the last vacancy build. It can
// rebuild the stored report, chart a unit's contracts and export the month.
class TfrmVacancy : public QDialog {
    Q_OBJECT
public:
    // `staleAccepted`: the user chose to see data that may be out of date.
    TfrmVacancy(TfrmData& data, bool staleAccepted, QWidget* parent = nullptr);
    ~TfrmVacancy() override;

    // The report as the menu command opens it: builds the stored data first
    // when there is none, offers to rebuild it when something changed since
    // (or it was built in another month), then shows the window modally.
    static void OpenReport(TfrmData& data, QWidget* parent = nullptr);

    // The chart's bars from the stored data (nothing when it has them
    // already), then the current month.
    void SetupScreenValues();
    // Shows a month (0 ... 23) in the unit and bed grids.
    void selectMonth(int index);
    int selectedMonth() const { return m_selected; }
    const QList<VacancyMonth>& months() const { return m_months; }

    void tlbtnRefreshClick();
    void tlbtnContractsClick();
    void tlbtnExportClick();

    QToolButton* tlbtnClose;
    QToolButton* tlbtnRefresh;
    QToolButton* tlbtnContracts;
    QToolButton* tlbtnExport;
    VacancyChartWidget* chtVacancy;
    QLabel* lblStale;
    QGroupBox* grpMonth;
    DatasetGrid* grdUnits;
    QLabel* lblAddress;
    QLabel* lblBedrooms;
    QLabel* lblBathrooms;
    QLabel* lblMaxOccupancy;
    QLabel* lblAmenities;
    QLabel* lblUtilities;
    QGroupBox* grpSpaces;
    DatasetGrid* grdSpaces;
    Dataset* sqlVacantUnit;
    Dataset* sqlVacantSpace;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar();
    QWidget* buildMonthGroup();
    QWidget* buildSpacesGroup();
    void showUnit();
    void colourPeriod(const QColor& colour);
    // Runs a build in the progress window and shows its result; false when it failed.
    bool rebuild();

    TfrmData& m_data;
    bool m_staleAccepted;
    QList<VacancyMonth> m_months;
    int m_selected = -1;
};
