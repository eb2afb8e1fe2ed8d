#pragma once

#include "common/widgets/record_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The "Rent" page of the main window: the "New Rent Payment" input group
// (payment month and year, "Enter New Rent Payment"), the "Rent History" group
// and the buttons New, Edit, Delete, Export, Receipt and Report.
class RentPage : public RecordPage {
    Q_OBJECT
public:
    static constexpr int InputGroupHeight = 250;

    explicit RentPage(QWidget* parent = nullptr);

    // Fills "Rent Pmt Month" with the month names in table order; the list shows them all without scrolling.
    void fillMonthList(const QStringList& monthNames);
    // Fills "Rent Pmt Year" with the years 2000 to the current year + 2.
    void fillYearList();
    // Selects the month (1..12) and the year of the payment.
    void setSelectedMonthYear(int month, int year);
    // The selected payment month (list position + 1) and year (list position + 2000).
    int selectedMonth() const;
    int selectedYear() const;

    // Shows the selected tenant's situation in the selected month: the notice
    // when no contract covers it, the complex-schedule notice, and the two
    // season amounts of the first contract of the month (empty without one).
    void showMonthSituation(const QString& noContractText, bool complexSchedule, const QString& ssRent,
                            const QString& fwRent);

signals:
    // The user chose another payment month or year.
    void monthYearChanged();
    // "Receipt": the rent receipt of the current payment row.
    void receiptClicked();
    // "Report": the rent history; the button is where the contract choice shows.
    void rentReportClicked(QWidget* button);

private:
    QLabel* m_lblNoContract;
    QLabel* m_lblComplexSchedule;
    QLineEdit* m_txtSSRent;
    QLineEdit* m_txtFWRent;
    QComboBox* m_cboMonth;
    QComboBox* m_cboYear;
};
