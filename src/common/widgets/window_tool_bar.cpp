/*
 * Tool bar of text-only actions. Each added action and the button Qt creates for it get the same
 * object name.
 */
#include "common/widgets/window_tool_bar.h"

#include <QAction>

WindowToolBar::WindowToolBar(QWidget* window) : QToolBar(window) {
    setObjectName(QStringLiteral("ToolBar1"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QAction* WindowToolBar::addButton(const QString& caption, const QString& name) {
    QAction* action = addAction(caption);
    action->setObjectName(name);
    widgetForAction(action)->setObjectName(name);
    return action;
}
