#include "ui/board_view.h"

#include <QPainter>

#include "engine/razurer_idoru_board.h"
#include "ui/pictures.h"

namespace dw::ui {
namespace {

QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QFont FontFor(FontRole role) {
    QFont font;
    // The faces the pictures were laid out for, then the narrow faces that
    // fit two digits into a cell where those are missing (as on Linux).
    if (role == FontRole::Cell) {
        font.setFamilies({"MS Sans Serif", "Liberation Sans Narrow", "Nimbus Sans Narrow",
                          "DejaVu Sans Condensed"});
    } else {
        font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
    }
    font.setPixelSize(FontPixelHeight(role == FontRole::Cell ? 8 : 10));
    font.setBold(role == FontRole::Counter);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void Paint(QPainter& p, const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Picture:
            p.drawImage(item.at.x, item.at.y,
                        item.keyed ? KeyedPicture(item.resourceId) : Picture(item.resourceId));
            break;
        case DrawItem::Kind::Image:
            p.drawImage(item.at.x, item.at.y, KeyedImage(item.image));
            break;
        case DrawItem::Kind::Card:
            p.setPen(Qt::black);
            p.setBrush(ToQColor(item.colour));
            // The outline lies inside the rectangle, whose right and bottom
            // edges are exclusive.
            p.drawRect(ToQRect(item.rect).adjusted(0, 0, -1, -1));
            break;
        case DrawItem::Kind::Text: {
            p.setFont(FontFor(item.font));
            p.setPen(ToQColor(item.colour));
            const int flags = Qt::TextSingleLine |
                              (item.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
            p.drawText(ToQRect(item.rect), flags, QString::fromStdString(item.text));
            break;
        }
    }
}

}  // namespace

void PaintDrawList(QPainter& painter, const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) Paint(painter, item);
}

BoardView::BoardView(const CRazurerIdoruBoard& board, QWidget* parent)
    : QWidget(parent), board_(board) {
    // The view covers itself completely; nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDrawList(painter, DrawBoardView(board_));
}

}  // namespace dw::ui
