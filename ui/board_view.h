// The board view: paints the engine's drawing list (cards, marks, hints,
// counters) over the skin, from the model only.
#pragma once

#include <QWidget>

#include "engine/board_drawing.h"

namespace dw {
class CRazurerIdoruBoard;
}

namespace dw::ui {

// Paints a drawing list onto a painter at 1:1.
void PaintDrawList(QPainter& painter, const std::vector<DrawItem>& items);

class BoardView : public QWidget {
public:
    BoardView(const CRazurerIdoruBoard& board, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CRazurerIdoruBoard& board_;
};

}  // namespace dw::ui
