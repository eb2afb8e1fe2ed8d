#pragma once

#include "accounts/rent_payment_decision.h"
#include "common/money.h"
#include "common/widgets/record_page.h"

#include <QDate>

class Dataset;
class DatasetGrid;
class MoneyField;
class MoneyLabel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordDetailsPane;

// The "Rent" page of the main window: the "New Rent Payment" input group
// (payment month and year, "Check #", "Date", "Rent", "Utilities", the live
// "Total" and "Enter New Rent Payment"), the "Rent History" grid of the
// tenant's payments and the buttons New, Edit, Delete, Export, Receipt and Report.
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
    // "Enter New Rent Payment".
    void enablePayRent(bool enabled);

    // The new payment as typed, for the selected month and year (the caller names the tenant).
    RentPaymentEntry newPayment() const;
    void setPaymentDate(const QDate& date);
    // Presets "Rent" (the month's rent due).
    void setRent(Money rent);
    // After a payment: "Check #" is emptied; the other inputs keep their values.
    void clearCheckNumber();

    // Puts the grid of the payments into the "Rent History" group, with the
    // selected payment's contract and comments below it; the grid's selected
    // row is the dataset's current row.
    void showPayments(Dataset* payments);
    // Shows the selected payment's contract and comments and enables "Edit"
    // and "Delete" exactly while the grid has rows.
    void showSelectedPayment();

signals:
    // The user chose another payment month or year.
    void monthYearChanged();
    void payRentClicked();
    // The user left "Date" (its date is remembered for the next payments).
    void paymentDateLeft(const QDate& date);
    // "Edit" or a double-click on a payment.
    void editPaymentClicked();
    void deletePaymentClicked();
    // "Receipt": the rent receipt of the current payment row.
    void receiptClicked();
    // "Report": the rent history; the button is where the contract choice shows.
    void rentReportClicked(QWidget* button);

private:
    void buildInputs();
    void UpdateTotalPayment();

    Dataset* m_payments = nullptr;
    QLabel* m_lblNoContract;
    QLabel* m_lblComplexSchedule;
    QLineEdit* m_txtSSRent;
    QLineEdit* m_txtFWRent;
    QComboBox* m_cboMonth;
    QComboBox* m_cboYear;
    QLineEdit* m_txtCheckNumber;
    QDateEdit* m_dtpCheckDate;
    MoneyField* m_ntmskRent;
    MoneyField* m_ntmskUtilities;
    MoneyLabel* m_lblTotal;
    QPushButton* m_btnPayRent;
    QPushButton* m_spdbtnEditHistory;
    QPushButton* m_spdbtnDeleteRent;
    DatasetGrid* m_grdHistory = nullptr;
    RecordDetailsPane* m_details = nullptr;
};
