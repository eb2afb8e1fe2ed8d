/*
 * Tool bar of text-only QToolButtons added as widgets, each with its caption, tooltip and object
 * name; the bar itself is named ToolBar1.
 */
#include "common/widgets/text_tool_bar.h"

#include <QToolButton>

TextToolBar::TextToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("ToolBar1"));
}

QToolButton* TextToolBar::addButton(const QString& text, const QString& hint, const QString& objectName) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(button);
    return button;
}
