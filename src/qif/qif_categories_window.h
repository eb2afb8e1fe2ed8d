#pragma once

#include <QDialog>

class QLineEdit;
class QToolButton;

// The "Categories" window of the QIF export: one account category per kind
// of transaction. The six texts become the settings in memory whenever the
// window closes, however it is closed; there is no cancel.
class TfrmQIFCategories : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQIFCategories(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();
    void FormClose();

    QLineEdit* txtRent = nullptr;
    QLineEdit* txtUtilities = nullptr;
    QLineEdit* txtOtherReceipts = nullptr;
    QLineEdit* txtDeposits = nullptr;
    QLineEdit* txtPropertyExpenses = nullptr;
    QLineEdit* txtManagementFees = nullptr;
    QToolButton* tlbtnClose = nullptr;
};
