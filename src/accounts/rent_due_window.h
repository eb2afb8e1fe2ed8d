#pragma once

#include "accounts/rent_due_cache_reader.h"
#include "accounts/rent_due_report.h"

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class TVornMask;
class TenantContext;
class TenantDocumentCommands;

// The "Rent Due" window: who owes rent. "Monthly" lists, for a chosen month,
// every tenant whose contracts owe rent in it; "Advanced" fills the rent-due
// cache for all current tenants, or for those whose contracts ended in the
// last months, and lists every month still due grouped by tenant. Either list
// can be exported to the spreadsheet program, and "Report" prints the tenant
// statement of the selected tenant.
class TfrmRentDue : public QDialog {
    Q_OBJECT
public:
    enum Tab { MonthlyTab = 0, AdvancedTab };

    explicit TfrmRentDue(TenantContext& context, QWidget* parent = nullptr);
    ~TfrmRentDue() override;

    QAction* tlbtnClose;
    QAction* tblbtnPrint;
    QAction* tlbtnReport;
    QTabWidget* pgcRentDue;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    QPushButton* btnGoMonthly;
    QProgressBar* pbMonthly;
    QTableWidget* grdMonthly;
    QRadioButton* rbCurrentTenants;
    QRadioButton* rbEndedContracts;
    TVornMask* ntmskMonths;
    QPushButton* btnGoAdvanced;
    QProgressBar* pbAdvanced;
    QSplitter* splAdvanced;
    QTableWidget* grdSummary;
    QTableWidget* grdDetail;

    // The lists as last computed.
    const QList<RentDueReport::MonthlyRow>& monthlyRows() const { return m_monthlyRows; }
    const QList<RentDueCacheReader::TenantTotal>& summaryRows() const { return m_summary; }

public slots:
    void btnGoMonthlyClick();
    void btnGoAdvancedClick();
    // Shows the advanced lists from the cache as it is, without computing it.
    void refreshAdvanced();
    void tblbtnPrintClick();
    void tlbtnReportClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createMonthlyTab();
    QWidget* createAdvancedTab();
    RentDueReport::Scope chosenScope() const;
    int chosenMonths() const;
    void showMonthlyRows();
    void showSummary();
    void showDetail();
    void enableReport();
    // A progress callback that moves the bar and lets the window repaint.
    RentDueReport::Progress progressOf(QProgressBar* bar);

    TenantContext& m_context;
    TenantDocumentCommands* m_documents;
    QList<RentDueReport::MonthlyRow> m_monthlyRows;
    int m_listMonth = 0;
    int m_listYear = 0;
    QList<RentDueCacheReader::TenantTotal> m_summary;
    bool m_advancedOpen = false;
    RentDueReport::Scope m_listScope = RentDueReport::Scope::CurrentTenants;
    int m_listMonths = 6;
};
