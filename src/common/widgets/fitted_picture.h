#pragma once

#include <QLabel>

// A picture (a logo) that is drawn at its own size where there is room for it
// and scaled down, keeping its proportions, where the window is too small, so
// that it is never cut off. It does not shrink below a third of its size.
class FittedPicture : public QLabel {
    Q_OBJECT
public:
    explicit FittedPicture(const QPixmap& picture, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The size the picture is drawn at within the label.
    QSize drawnSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
