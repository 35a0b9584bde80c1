// Dialog layouts written in dialog units, turned into pixels for the font a
// dialog uses: one unit across is a quarter of the font's average character
// width (measured over the alphabet), one unit down an eighth of its height.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>

namespace dw {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
        : metrics_(font),
          averageWidth_(
              (metrics_.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                   26 +
               1) /
              2) {}

    QRect Rect(int x, int y, int width, int height) const {
        return {X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y)};
    }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

private:
    int X(int units) const { return (units * averageWidth_ + 2) / 4; }
    int Y(int units) const { return (units * metrics_.height() + 4) / 8; }

    QFontMetrics metrics_;
    int averageWidth_;
};

// Dialogs are laid out for an 8-point font.
inline QFont DialogFont(QFont font) {
    font.setPointSize(8);
    return font;
}

// Widens a control whose text would be cut to the width the text needs.
inline void WidenToText(QWidget& control) {
    control.resize(std::max(control.width(), control.sizeHint().width()), control.height());
}

}  // namespace dw
