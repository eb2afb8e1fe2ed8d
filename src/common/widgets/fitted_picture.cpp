/*
 * Shows a pixmap centred in the label's contents rectangle. It uses the pixmap's
 * device-independent size when that fits and shrinks it with kept proportions when it does not.
 * The minimum size hint is a third of that size.
 */
#include "common/widgets/fitted_picture.h"

#include <QPainter>

FittedPicture::FittedPicture(const QPixmap& picture, QWidget* parent) : QLabel(parent) {
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize FittedPicture::minimumSizeHint() const {
    return pixmap().deviceIndependentSize().toSize() / 3;
}

QSize FittedPicture::drawnSize() const {
    const QSize own = pixmap().deviceIndependentSize().toSize();
    const QSize room = contentsRect().size();
    // Only a picture too big in either direction is scaled, never enlarged; e.g. 300x100 in a
    // 150x200 room becomes 150x50.
    if (own.width() <= room.width() && own.height() <= room.height())
        return own;
    return own.scaled(room, Qt::KeepAspectRatio);
}

void FittedPicture::paintEvent(QPaintEvent*) {
    if (pixmap().isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect place(QPoint(0, 0), drawnSize());
    place.moveCenter(contentsRect().center());
    painter.drawPixmap(place, pixmap());
}
