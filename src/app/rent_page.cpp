/*
 * Builds the Rent tab on the shared RecordPage frame, with month and year drop-downs and a pay
 * button in a grid inside the input group. It then adds the New button and five pending buttons to
 * the button row. The drop-downs stand for numbers by position: the month is the index plus 1 and
 * the year the index plus 2000. The year list must therefore start at 2000 and have no gaps, and
 * the month list must start at the first month.
 */
#include "app/rent_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RentPage::RentPage(QWidget* parent)
    : RecordPage({QStringLiteral("Rent"), QStringLiteral("NewRent"), QStringLiteral("New Rent Payment"),
                  QStringLiteral("Rent"), InputGroupHeight, QStringLiteral("Enter New Rent Payment"),
                  QStringLiteral("Rent History"), QStringLiteral("spdbtnNewRent")},
                 parent) {
    setObjectName(QStringLiteral("tsRent"));

    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    btnPayRent = new QPushButton(recordButtonCaption(), this);
    btnPayRent->setObjectName(QStringLiteral("btnPayRent"));
    btnPayRent->setEnabled(false); // rent payments come with the payments subsystem

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Month"), this), 0, 0);
    grid->addWidget(cboMonth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Year"), this), 1, 0);
    grid->addWidget(cboYear, 1, 1);
    // The button spans three columns and sits right, while column 2's stretch takes the spare
    // width, so the labels and drop-downs keep their natural size.
    grid->addWidget(btnPayRent, 2, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(cboMonth);

    addToButtonRow(newButton());
    // Edit, Delete, Export, Receipt and Report are added in this order, which is the order they
    // appear in the row.
    spdbtnEditHistory = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditHistory"));
    spdbtnDeleteRent = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteRent"));
    spdbtnExportRent = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportRent"));
    spdbtnReceipt = addPendingButton(QStringLiteral("Receipt"), QStringLiteral("spdbtnReceipt"));
    spdbtnRentReport = addPendingButton(QStringLiteral("Report"), QStringLiteral("spdbtnRentReport"));
}

void RentPage::fillMonthList(const QStringList& monthNames) {
    cboMonth->clear();
    cboMonth->addItems(monthNames);
    // Shows every name without scrolling; with 12 names all 12 show. The floor of 1 keeps the
    // count valid for an empty list.
    cboMonth->setMaxVisibleItems(std::max(1, int(monthNames.size())));
}

// For example, (3, 2024) selects month index 2 and year index 24.
void RentPage::setSelectedMonthYear(int month, int year) {
    cboMonth->setCurrentIndex(month - 1);
    cboYear->setCurrentIndex(year - 2000);
}

int RentPage::selectedMonth() const {
    // With no selection, the index is -1, so this returns 0 and selectedYear returns 1999.
    return cboMonth->currentIndex() + 1;
}

int RentPage::selectedYear() const {
    return cboYear->currentIndex() + 2000;
}
