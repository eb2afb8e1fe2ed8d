#include "common/widgets/button_caption.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {
// The frame and the least padding around a caption.
constexpr int FrameWidth = 12;
} // namespace

void keepCaptionWhole(QPushButton* button) {
    const QString caption = button->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + FrameWidth);
}
