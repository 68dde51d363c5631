/*
 * Paints the one picture that fits the button's state, stretched over the whole widget.
 */
#include "platform/ui/picture_button.h"

#include <QPainter>
#include <utility>

namespace ui {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPictures(ButtonPictures pictures) {
    pictures_ = std::move(pictures);
    updateGeometry();
    update();
}

// The order decides when states overlap: disabled beats the rest, and a held button shows the
// pressed picture while the mouse is on it.
const QPixmap& PictureButton::currentPicture() const {
    if (!isEnabled()) return pictures_.disabled;
    if (isDown()) return pictures_.down;
    if (isChecked()) return pictures_.held;
    return pictures_.up;
}

QSize PictureButton::sizeHint() const {
    return pictures_.up.isNull() ? QSize(64, 64) : pictures_.up.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& picture = currentPicture();
    if (!picture.isNull()) p.drawPixmap(rect(), picture);
    // Keyboard focus shows as a thin dotted frame, as flat buttons do.
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 3 and
        // -4 leave 3 clear pixels on every side.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace ui
