/*
 * Paints the skin and its two status texts, and hosts the picture buttons and a board view
 * supplied from outside. Clicks leave through the buttonClicked callback with the button's id.
 * Collapsing hides the board view, moves the buttons up, shortens the widget and makes painting
 * start further down the skin, all by one offset, so buttons and picture stay aligned.
 */
#include "ui/skin_dialog.h"

#include <QFontMetrics>
#include <QPainter>

#include "engine/board_drawing.h"
#include "ui/pictures.h"

namespace dw::ui {
namespace {

constexpr int kSkinBitmapId = 577;
constexpr int kStatusFontPoints = 10;

QFont StatusFont() {
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixelHeight(kStatusFontPoints));
    return font;
}

}  // namespace

CSkinDialog::CSkinDialog(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSkinWidth, kSkinHeight);
    for (const int id : {kStartButtonId, kPlayHintButtonId, kShowHintButtonId, kCollapseButtonId}) {
        auto* button = new CBitmapBtn(this);  // owned by this widget
        button->move(ButtonPlace(id));
        QObject::connect(button, &QAbstractButton::clicked, this, [this, id] {
            if (buttonClicked) buttonClicked(id);
        });
        buttons_[id] = button;
    }
}

QPoint CSkinDialog::ButtonPlace(int buttonId) {
    const Point place = SkinButtonPlace(buttonId);
    return {place.x, place.y};
}

bool CSkinDialog::SetStatusText(int index, const QString& text, bool redraw) {
    if (index < 0 || index > 1) return false;
    if (paneText_[static_cast<std::size_t>(index)] == text) return true;
    paneText_[static_cast<std::size_t>(index)] = text;
    // A status text longer than its place (an address that could not be
    // opened) is shown whole when the pointer rests on the window.
    if (index == 0) {
        // Measured in the same font paintEvent uses, otherwise the tooltip could disagree with
        // what is cut off.
        const bool fits = QFontMetrics(StatusFont()).horizontalAdvance(text) <= PaneRect(0).width();
        setToolTip(fits ? QString() : text);
    }
    if (redraw) update(PaneRect(index));
    return true;
}

QString CSkinDialog::StatusText(int index) const {
    return index == 0 || index == 1 ? paneText_[static_cast<std::size_t>(index)] : QString();
}

QRect CSkinDialog::PaneRect(int index) const {
    const int w = width();
    const int h = height();
    // A QRect built from two points includes the second one, hence the (1, 1) taken off. At 227 by
    // 328 this pane runs from (25, 308) to (146, 325), 122 wide and 18 high.
    if (index == 0) return QRect(QPoint(25, h - 20), QPoint(w - 80, h - 2) - QPoint(1, 1));
    return QRect(QPoint(158, h - 20), QPoint(w, h - 2) - QPoint(1, 1));
}

CBitmapBtn& CSkinDialog::Button(int buttonId) {
    // at() throws for an id that has no button.
    return *buttons_.at(buttonId);
}

void CSkinDialog::SetBoardView(QWidget* view) {
    boardView_ = view;
    view->setParent(this);
    view->setGeometry(0, 0, kSkinWidth, kBoardViewHeight);
    // Keeps the view beneath the buttons. setParent hides a widget, so its visibility is set again
    // afterwards.
    view->lower();
    view->setVisible(expanded_);
}

void CSkinDialog::SetExpanded(bool expanded, int collapseOffset) {
    // A repeated call must stop here, or the buttons and height would shift twice.
    if (expanded == expanded_) return;
    collapseOffset_ = collapseOffset;
    // Collapsing by 233 takes the height from 328 to 95; expanding must pass the same offset to
    // restore the layout.
    const int shift = expanded ? collapseOffset : -collapseOffset;
    if (boardView_) boardView_->setVisible(expanded);
    for (auto& [id, button] : buttons_) button->move(button->pos() + QPoint(0, shift));
    setFixedSize(width(), height() + shift);
    expanded_ = expanded;
    update();
}

void CSkinDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With an offset of 233, skin row 250 is drawn at row 17, just where a button from row 250 has
    // moved.
    const int sourceTop = expanded_ ? 0 : collapseOffset_;
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), Picture(kSkinBitmapId), QRect(0, sourceTop, width(), height()));
    painter.setFont(StatusFont());
    painter.setPen(Qt::white);
    for (int index = 0; index < 2; ++index) {
        painter.drawText(PaneRect(index), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         paneText_[static_cast<std::size_t>(index)]);
    }
}

}  // namespace dw::ui
