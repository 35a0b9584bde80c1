#include "practice/window/game_view.h"

#include <QMouseEvent>
#include <QPainter>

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

void GameView::paintEvent(QPaintEvent*) {
    if (frameStarting) frameStarting();
    if (!framed_ || table_.PictureChanged()) {
        table_.Paint(picture_);
        // The picture's unused top byte is zero; Qt's opaque format wants 0xff.
        for (int y = 0; y < kGameHeight; ++y) {
            const PixelImage::Pixel* from = picture_.Row(y);
            auto* to = reinterpret_cast<QRgb*>(frame_.scanLine(y));
            for (int x = 0; x < kGameWidth; ++x) to[x] = from[x] | 0xFF000000u;
        }
        framed_ = true;
    }
    if (framePainted) framePainted();
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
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
    update();
}

}  // namespace dw::practice
