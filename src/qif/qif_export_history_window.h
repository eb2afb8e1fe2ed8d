#pragma once

#include <QDialog>

class QTableWidget;
class QToolButton;

// "QIF Export History": the QIF files written, oldest first, and "Clear &All"
// to empty the history.
class TfrmQIFExportHistory : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQIFExportHistory(QWidget* parent = nullptr);

    QToolButton* tlbtnClose = nullptr;
    QToolButton* tlbtnClearAll = nullptr;
    QTableWidget* grdHistory = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void clearAll();
};
