/*
 * Draws one line of text and scrolls it by whole characters. SetLine and Advance change the line
 * and the offset into it and ask for a repaint, and paintEvent draws what VisibleText cuts from
 * them.
 */
#include "ui/ticker/ticker_strip.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/ticker/ticker_text.h"

namespace dw {

TickerStrip::TickerStrip(QColor text, QColor background, QWidget* parent)
    : QWidget(parent), text_(text), background_(background) {
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TickerStrip::SetLine(const QString& line) {
    line_ = line;
    // A line rebuilt shorter than the scroll so far starts again from its
    // beginning.
    if (offset_ >= line_.size()) offset_ = 0;
    update();
}

// Adds up single character widths until one would cross the right edge: at 6 pixels each, a width
// of 83 holds 13 (78 pixels).
int TickerStrip::FittingCharacters() const {
    const QFontMetrics metrics(font());
    int used = 0;
    for (int i = 0; i < line_.size(); ++i) {
        used += metrics.horizontalAdvance(line_[i]);
        if (used > width()) return i;
    }
    return static_cast<int>(line_.size());
}

QString TickerStrip::VisibleText() const {
    const int fitting = FittingCharacters();
    if (fitting >= line_.size()) return line_;
    QString shown = line_.mid(offset_);
    // The tail no longer fills the strip, so the line's start follows it: "ABCDEFGHIJ" at offset 8
    // with 4 fitting gives "IJ ... ABCDEFGHIJ", cut when drawn.
    if (shown.size() < fitting) {
        shown += QString::fromLatin1(kTickerSeparator.data(),
                                     static_cast<qsizetype>(kTickerSeparator.size())) +
                 line_;
    }
    return shown;
}

void TickerStrip::Advance() {
    if (FittingCharacters() < line_.size()) {
        ++offset_;
        if (offset_ >= line_.size()) offset_ = 0;
    }
    update();
}

void TickerStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(text_);
    // QPainter draws the text as it stands: nothing in it is markup.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, VisibleText());
}

}  // namespace dw
