#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// Below the Rent and Account History grids: the selected record's contract
// ("For Contract", its begin and end dates) and its longer text (a payment's
// comments, an entry's description), read-only. The grids keep only the
// columns that show whole beside the tenant pane.
class RecordDetailsPane : public QWidget {
    Q_OBJECT
public:
    // textCaption: "Comments" or "Description"; the object names of the two values.
    RecordDetailsPane(const QString& textCaption, const QString& contractName, const QString& textName,
                      QWidget* parent = nullptr);

    void showRecord(const QString& contractDateRange, const QString& text);

private:
    QLabel* m_contract;
    QPlainTextEdit* m_text;
};
