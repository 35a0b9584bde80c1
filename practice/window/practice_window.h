// The practice table's own window: a tool bar with the referee's tallies
// above the game picture, which sits inside a margin of the page so that it
// is nowhere near the window's corner, as in a browser. The window's title
// and class make it a candidate for the assistant's game window discovery.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

#include "practice/practice_table.h"
#include "practice/referee_report.h"
#include "practice/window/game_view.h"
#include "practice/window/practice_window_names.h"

namespace dw::practice {

class PracticeWindow : public QMainWindow {
public:
    explicit PracticeWindow(PracticeTable& table);

    // Called, before the frame that shows it reaches the screen, whenever
    // the referee's tally has changed (and once for the first frame).
    std::function<void(const RefereeTally&)> refereeChanged;
    // Called for every frame painted.
    std::function<void()> framePainted;

    GameView& View() { return view_; }
    QString TallyText() const { return tallyLabel_.text(); }

private:
    void FramePainted();

    PracticeTable& table_;
    QToolBar toolBar_;
    QLabel tallyLabel_;
    QWidget page_;
    QVBoxLayout pageLayout_;
    GameView view_;
    QTimer frameTimer_;
    RefereeTally shown_;
    bool anyShown_ = false;
};

}  // namespace dw::practice
