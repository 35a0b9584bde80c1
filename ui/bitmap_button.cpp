/*
 * Shows a button as one of four pictures, stored in the order of Face so that the enum value is
 * the array index. SetBitmaps loads them; pointer and focus events change the hover flag and ask
 * for a repaint, and paintEvent draws whichever picture CurrentFace picks.
 */
#include "ui/bitmap_button.h"

#include <QApplication>
#include <QPainter>

#include "ui/pictures.h"

namespace dw::ui {

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not erase the background before painting, which relies on the picture covering
    // the whole button.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CBitmapBtn::SetBitmaps(const ButtonLook& look) {
    look_ = look;
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i] = Picture(look.pictures[i]);
    setText(QString::fromUtf8(look.caption.data(), static_cast<int>(look.caption.size())));
    setAccessibleName(text());
    hover_ = false;
    // The normal picture alone sets the size; the others are drawn unscaled from the same corner.
    if (!pictures_[0].isNull()) setFixedSize(pictures_[0].size());
    update();
}

// The first match wins: a button held down under the pointer is Pressed, not Hover.
CBitmapBtn::Face CBitmapBtn::CurrentFace() const {
    if (isDown()) return Face::Pressed;
    if (hover_) return Face::Hover;
    if (!isEnabled()) return Face::Disabled;
    return Face::Normal;
}

QSize CBitmapBtn::sizeHint() const {
    return pictures_[0].isNull() ? QSize(96, 33) : pictures_[0].size();
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
    const QImage& picture = pictures_[static_cast<std::size_t>(CurrentFace())];
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void CBitmapBtn::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // A drag that began elsewhere does not light the button (Qt gives no
    // enter event to it then), nor does a window of another program.
    if (QApplication::activeWindow() == nullptr) return;
    hover_ = true;
    update();
}

void CBitmapBtn::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    if (hover_) {
        hover_ = false;
        update();
    }
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    hover_ = false;
    update();
}

}  // namespace dw::ui
