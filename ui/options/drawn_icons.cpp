/*
 * Paints two pictures with QPainter and returns each as a QIcon. Both start from the same
 * transparent square canvas, and all coordinates are pixels within it.
 */
#include "ui/options/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dw {
namespace {

constexpr int kSize = 16;

// The fill is needed because a new QPixmap starts with undefined pixels.
QPixmap Blank() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QIcon FolderIcon() {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x8a, 0x6a, 0x10));
    painter.setBrush(QColor(0xf0, 0xc8, 0x50));
    QPainterPath folder;
    // Half-pixel coordinates run the one-pixel outline through pixel centres, so antialiasing
    // leaves its straight edges crisp.
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6.5, 3.5);
    folder.lineTo(8.0, 5.0);
    folder.lineTo(14.5, 5.0);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    painter.drawPath(folder);
    // The front is painted last, over the back; 7.0 + 6.5 = 13.5 puts both on the same bottom
    // edge.
    painter.setBrush(QColor(0xf8, 0xdc, 0x78));
    painter.drawRect(QRectF(1.5, 7.0, 13.0, 6.5));
    return QIcon(pixmap);
}

QIcon PlayIcon() {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x10, 0x60, 0x10));
    painter.setBrush(QColor(0x30, 0xb0, 0x30));
    const QPointF triangle[] = {{4.0, 2.5}, {13.5, 8.0}, {4.0, 13.5}};
    painter.drawPolygon(triangle, 3);
    return QIcon(pixmap);
}

}  // namespace dw
