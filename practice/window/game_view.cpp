#include "practice/window/game_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace dw::practice {

GameView::GameView(PracticeTable& table, QWidget* parent)
    : QWidget(parent),
      table_(table),
      picture_(kGameWidth, kGameHeight),
      frame_(kGameWidth, kGameHeight, QImage::Format_RGB32) {
    setFixedSize(kGameWidth, kGameHeight);
    // Every pixel is painted each frame: nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize GameView::sizeHint() const {
    return {kGameWidth, kGameHeight};
}

void GameView::NextFrame() {
    if (frameStarting) frameStarting();
    const QRect changed = RenderChanges();
    if (!changed.isEmpty()) {
        // Painted now rather than later, so that no click is judged against
        // this frame's time before its picture is on the screen; and only
        // what changed, which is all the X server sees drawn.
        repaint(changed);
        return;
    }
    if (framePainted) framePainted();
}

QRect GameView::RenderChanges() {
    if (framed_ && !table_.PictureChanged()) return {};
    table_.Paint(picture_);
    int left = kGameWidth, top = kGameHeight, right = 0, bottom = 0;
    for (int y = 0; y < kGameHeight; ++y) {
        const PixelImage::Pixel* from = picture_.Row(y);
        auto* to = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = 0; x < kGameWidth; ++x) {
            // The picture's unused top byte is zero; Qt's opaque format
            // wants 0xff.
            const QRgb pixel = from[x] | 0xFF000000u;
            if (framed_ && to[x] == pixel) continue;
            to[x] = pixel;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    framed_ = true;
    if (right <= left) return {};
    return QRect(left, top, right - left, bottom - top);
}

void GameView::paintEvent(QPaintEvent* event) {
    if (!framed_) {
        if (frameStarting) frameStarting();
        RenderChanges();
    }
    if (framePainted) framePainted();
    QPainter painter(this);
    painter.drawImage(event->rect(), frame_, event->rect());
}

namespace {

bool OnPicture(const QPoint& p) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < kGameWidth && p.y() < kGameHeight;
}

}  // namespace

// Qt's left button is the primary one: the X server has already applied the
// user's button mapping.
void GameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedOnGame_ = OnPicture(event->position().toPoint());
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    const bool click = pressedOnGame_ && OnPicture(p);
    pressedOnGame_ = false;
    if (!click) return;
    table_.Click({p.x(), p.y()});
    NextFrame();
}

}  // namespace dw::practice
