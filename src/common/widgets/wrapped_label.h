#pragma once

#include <QLabel>

// A label whose text wraps and that asks its layout for the height of every
// line at the width it is given, so that a window grows to show the whole text
// instead of cutting lines off at the top and bottom.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
