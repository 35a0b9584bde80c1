// The game picture of a practice table at one screen pixel per picture
// pixel. A primary-button click that goes down and comes up on the picture
// reaches the table at the picture point where it came up, as a page element
// in a browser acts.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/pixel_image.h"
#include "practice/practice_table.h"

namespace dw::practice {

class GameView : public QWidget {
public:
    explicit GameView(PracticeTable& table, QWidget* parent = nullptr);

    // Called before each frame is painted, to move the game's clock on to
    // the frame's time (see FrameClock).
    std::function<void()> frameStarting;
    // Called after each frame is painted and before it reaches the screen,
    // so that whatever depends on the game's state is up to date when a
    // player can see it.
    std::function<void()> framePainted;

    QSize sizeHint() const override;

    // Moves the game on to this frame's time and paints the frame at once
    // when the picture changed; an unchanged picture is left on the screen
    // as it is, so that the X server sees nothing drawn.
    void NextFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Paints the table into frame_ when its picture changed; returns the
    // part of frame_ that changed (empty when none).
    QRect RenderChanges();

    PracticeTable& table_;
    PixelImage picture_;
    QImage frame_;
    bool framed_ = false;  // frame_ holds a picture of the table
    bool pressedOnGame_ = false;
};

}  // namespace dw::practice
