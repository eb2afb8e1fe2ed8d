#pragma once

#include <QWidget>

class QAbstractButton;
class QFrame;
class QGroupBox;
class QToolButton;
class QVBoxLayout;

// The input group for a new record on the Rent, Account and Notes pages. It
// collapses to a thin bar and expands again in 5-pixel steps, toggled by the
// page's "New" button and by two small arrow buttons: one on the thin bar
// ("Display New ... Inputs") and one inside the group ("Hide New ... Inputs").
// Expanding presses the "New" button and focuses the first input; collapsing
// releases it. The expanded flag is stored when the program closes.
class CollapsibleInputGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int StepPixels = 5;

    // name: "NewNote", "NewRent" or "NewFee" (object names grpNewNote,
    // pnlNewNoteBar, spdbtnShowNewNote, spdbtnHideNewNote); title: the group's
    // caption; noun: "Note", "Rent" or "Account Entry" for the hints.
    CollapsibleInputGroup(const QString& name, const QString& title, const QString& noun, int fullHeight,
                          QWidget* parent = nullptr);

    QGroupBox* group() const { return m_group; }
    // The layout below the hide button that holds the group's inputs.
    QVBoxLayout* inputLayout() const { return m_inputLayout; }
    QToolButton* showButton() const { return m_showButton; }
    QToolButton* hideButton() const { return m_hideButton; }

    // The page's "New" button: a click toggles the group; it stays pressed while expanded.
    void setNewButton(QAbstractButton* button);
    // The input that receives the focus when the group expands.
    void setFirstInput(QWidget* input) { m_firstInput = input; }
    QWidget* firstInput() const { return m_firstInput; }

    int fullHeight() const { return m_fullHeight; }
    bool isExpanded() const { return m_expanded; }

    // Pause between two steps while the group is on the screen (tests use 0).
    static void setStepDelay(int milliseconds);

public slots:
    // Grows the group from 5 pixels to its full height; nothing when it is expanded.
    void expand();
    // Shrinks the group from its full height to 5 pixels and hides it; nothing when collapsed.
    void collapse();
    void toggle();
    // Shows the group expanded or collapsed without the steps (start-up).
    void setExpandedAtOnce(bool expanded);

signals:
    // Each height the group passes through while it collapses or expands.
    void heightStepped(int height);
    void expandedChanged(bool expanded);

private:
    void showHeight(int height);
    void finish(bool expanded);

    QFrame* m_bar;
    QGroupBox* m_group;
    QToolButton* m_showButton;
    QToolButton* m_hideButton;
    QVBoxLayout* m_inputLayout;
    QAbstractButton* m_newButton = nullptr;
    QWidget* m_firstInput = nullptr;
    int m_fullHeight;
    bool m_expanded = true;
    static int s_stepDelay;
};
