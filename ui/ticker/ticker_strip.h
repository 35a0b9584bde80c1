// The ticker's strip: one line of plain text on a solid background. A line
// that fits stands still; a longer one moves one character to the left at
// each Advance and runs round with " ... " between its end and its start.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace dw {

class TickerStrip : public QWidget {
    Q_OBJECT
public:
    TickerStrip(QColor text, QColor background, QWidget* parent);

    void SetLine(const QString& line);
    const QString& Line() const { return line_; }

    // One step of the scroll (when the line does not fit), then a repaint.
    void Advance();

    // What is drawn now, from the left edge; cut at the right edge.
    QString VisibleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How many characters of the line, from its start, fit the width.
    int FittingCharacters() const;

    QColor text_;
    QColor background_;
    QString line_;
    int offset_ = 0;
};

}  // namespace dw
