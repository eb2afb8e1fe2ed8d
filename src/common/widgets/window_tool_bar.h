#pragma once

#include <QToolBar>

// The tool bar of a modal window: text-only buttons whose action and button
// both carry the control's name, so that tests find either.
class WindowToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit WindowToolBar(QWidget* window);

    QAction* addButton(const QString& caption, const QString& name);
};
