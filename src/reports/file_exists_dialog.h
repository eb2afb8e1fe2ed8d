#pragma once

#include <QDialog>

class QPushButton;

// Asks what to do with a report file that already exists: write it anew,
// open the existing one, or do nothing. Created for one question.
class TfrmFileExists : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Overwrite, Open, Cancel };
    // The dialog result of "&Open It" (Overwrite accepts, Cancel rejects).
    static constexpr int OpenResult = 2;

    explicit TfrmFileExists(const QString& path, QWidget* parent = nullptr);

    // Cancel until a button says otherwise (Escape and closing cancel too).
    Choice choice() const { return m_choice; }

private slots:
    void btnOverwriteClick();
    void btnOpenClick();
    void btnCancelClick();

private:
    QPushButton* addButton(const QString& objectName, const QString& caption);

    Choice m_choice = Choice::Cancel;
};
