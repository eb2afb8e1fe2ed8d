/*
 * Edits the six QIF category texts kept in the program settings. The constructor builds a Close
 * tool bar, a wrapped explanation and a form with one line edit per transaction kind. When the
 * window is shown, the fields are loaded from the settings. When it is hidden, the fields are
 * written back. Only non-spontaneous show and hide events trigger this, meaning those caused by
 * the application rather than the window system.
 */
#include "qif/qif_categories_window.h"

#include "data/program_settings.h"

#include <QFormLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Created without a parent; adding the field to the form layout gives it one.
QLineEdit* categoryField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

TfrmQIFCategories::TfrmQIFCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmQIFCategories"));
    setWindowTitle(QStringLiteral("Categories"));

    tlbtnClose = new QToolButton;
    tlbtnClose->setObjectName(QStringLiteral("tlbtnClose"));
    tlbtnClose->setText(QStringLiteral("  &Close  "));
    tlbtnClose->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    auto* toolBar = new QToolBar;
    toolBar->addWidget(tlbtnClose);

    auto* text = new QLabel(QStringLiteral(
        "If you would like Marvane to categorize your transactions as part of the export, indicate the "
        "appropriate category for each transaction type.  Any transaction type without a category will not "
        "be "
        "categorized."));
    text->setWordWrap(true);
    // A fixed width makes the explanation wrap at a constant line length.
    text->setFixedWidth(400);

    txtRent = categoryField("txtRent");
    txtUtilities = categoryField("txtUtilities");
    txtOtherReceipts = categoryField("txtOtherReceipts");
    txtDeposits = categoryField("txtDeposits");
    txtPropertyExpenses = categoryField("txtPropertyExpenses");
    txtManagementFees = categoryField("txtManagementFees");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rent"), txtRent);
    form->addRow(QStringLiteral("Utilities"), txtUtilities);
    form->addRow(QStringLiteral("Other Receipts"), txtOtherReceipts);
    form->addRow(QStringLiteral("Deposits"), txtDeposits);
    form->addRow(QStringLiteral("Property Expenses"), txtPropertyExpenses);
    form->addRow(QStringLiteral("Management Fees"), txtManagementFees);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(text);
    layout->addLayout(form);
    // The window takes its contents' size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Spontaneous show events come from the window system, for example restoring a minimized window.
// Reloading on those would overwrite edits that were not yet saved.
void TfrmQIFCategories::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

// Closing in any way (Close, Escape, the title bar) keeps the texts.
void TfrmQIFCategories::hideEvent(QHideEvent* event) {
    // Minimizing produces a spontaneous hide and saves nothing; closing the dialog produces a
    // non-spontaneous one and saves the texts.
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

// An empty setting leaves its field empty, which means that kind of transaction gets no category.
void TfrmQIFCategories::FormActivate() {
    const ProgramSettings& settings = programSettings();
    txtRent->setText(settings.RentCategory);
    txtUtilities->setText(settings.UtilitiesCategory);
    txtOtherReceipts->setText(settings.OtherReceiptsCategory);
    txtDeposits->setText(settings.DepositsCategory);
    txtPropertyExpenses->setText(settings.ExpenseCategory);
    txtManagementFees->setText(settings.ManagementFeesCategory);
}

// Texts are stored as typed, with no trimming or checking, into the settings object
// programSettings returns. An emptied field clears that category.
void TfrmQIFCategories::FormClose() {
    ProgramSettings& settings = programSettings();
    settings.RentCategory = txtRent->text();
    settings.UtilitiesCategory = txtUtilities->text();
    settings.OtherReceiptsCategory = txtOtherReceipts->text();
    settings.DepositsCategory = txtDeposits->text();
    settings.ExpenseCategory = txtPropertyExpenses->text();
    settings.ManagementFeesCategory = txtManagementFees->text();
}
