#pragma once

#include <QWidget>

class CollapsibleInputGroup;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The common frame of the Rent, Account and Notes pages: the collapsible input
// group for a new record at the top, the history group below it and the row
// of buttons under the history, which starts with the "New" button that
// toggles the input group.
class RecordPage : public QWidget {
    Q_OBJECT
public:
    struct Captions {
        QString tabName;       // "Notes": the page's tab and "You are already on the Notes tab."
        QString groupName;     // "NewNote": object names of the input group
        QString groupTitle;    // "New Note"
        QString hintNoun;      // "Note": "Display New Note Inputs"
        int fullHeight;        // 185
        QString recordButton;  // "Record New Note"
        QString historyTitle;  // "Notes History"
        QString newButtonName; // "spdbtnNewNote"
        QString inputLead;     // "New note on ": the input group's caption with a tenant
        QString historyLead;   // "Notes on ": the history group's caption with a tenant
    };

    RecordPage(const Captions& captions, QWidget* parent = nullptr);

    QString tabName() const { return m_captions.tabName; }
    // The caption of the button that records the new record ("Record New Note").
    QString recordButtonCaption() const { return m_captions.recordButton; }

    CollapsibleInputGroup* inputGroup() const { return m_inputGroup; }
    // The layout inside the input group for the page's inputs.
    QVBoxLayout* inputLayout() const;
    QGroupBox* historyGroup() const { return m_historyGroup; }
    // The layout of the history group (grid, detail text).
    QVBoxLayout* historyLayout() const { return m_historyLayout; }
    // The button row under the history (each page sets its order).
    QHBoxLayout* buttonRow() const { return m_buttonRow; }
    QPushButton* newButton() const { return m_newButton; }
    // The input that gets the focus when the group expands.
    QWidget* firstInput() const;

    // The captions that name the tenant ("New note on " + name, "Notes on " +
    // name); the plain captions when the name is empty.
    void showTenantName(const QString& name);

protected:
    // Adds a button to the end of the button row.
    void addToButtonRow(QPushButton* button);
    // Adds a button of a later command to the button row, disabled until that command is built.
    QPushButton* addPendingButton(const QString& caption, const QString& objectName);
    // Adds an enabled button to the end of the button row.
    QPushButton* addRowButton(const QString& caption, const QString& objectName);
    void setFirstInput(QWidget* input);

private:
    Captions m_captions;
    CollapsibleInputGroup* m_inputGroup;
    QGroupBox* m_historyGroup;
    QVBoxLayout* m_historyLayout;
    QHBoxLayout* m_buttonRow;
    QPushButton* m_newButton;
};
