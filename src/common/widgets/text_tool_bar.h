#pragma once

#include <QToolBar>

class QToolButton;

// A window's flat tool bar of text buttons ("&Close", " E&xport "), each with
// its hint and an object name for the tests.
class TextToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TextToolBar(QWidget* parent = nullptr);

    QToolButton* addButton(const QString& text, const QString& hint, const QString& objectName);
};
