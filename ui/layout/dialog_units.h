// Dialog layouts written in dialog units, turned into pixels for the font a
// dialog uses: one unit across is a quarter of the font's average character
// width, one unit down an eighth of its height.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>

namespace dw {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) : metrics_(font) {}

    QRect Rect(int x, int y, int width, int height) const {
        return {X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y)};
    }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

private:
    int X(int units) const { return (units * metrics_.averageCharWidth() + 2) / 4; }
    int Y(int units) const { return (units * metrics_.height() + 4) / 8; }

    QFontMetrics metrics_;
};

}  // namespace dw
