/*
 * Drives the board over a practice session without a thread or real waiting. Each step lets the
 * board act once and then advances the virtual clock by the time it would have waited. The tallies
 * come from the session's referee and from the button events its desktop recorded. They are read
 * from the session even when the board works through a wrapped platform.
 */
#include "fault_run.h"

#include <algorithm>
#include <sstream>

#include "practice/referee_report.h"
#include "practice_scene.h"

namespace dw::integration {

namespace {

practice::TableOptions OptionsOf(int cardCount, std::uint32_t seed, std::uint32_t idleDialogMs) {
    practice::TableOptions options = TableOf(cardCount, seed);
    options.idleDialogMs = idleDialogMs;
    return options;
}

}  // namespace

FaultRun::FaultRun(int cardCount, std::uint32_t seed, std::uint32_t idleDialogMs)
    : session_(OptionsOf(cardCount, seed, idleDialogMs)), board_(session_.Platform()) {
    board_.alwaysPlayAgain = true;
    board_.autoPlay = true;
}

// Members are built in the order the header declares them, so wrapped_ has to stay between
// session_ and board_. The wrap must not return null, as its result is dereferenced for the board.
FaultRun::FaultRun(int cardCount, std::uint32_t seed, const Wrap& wrap)
    : session_(OptionsOf(cardCount, seed, 90000)),
      wrapped_(wrap(session_.Platform())),
      board_(*wrapped_) {
    board_.alwaysPlayAgain = true;
    board_.autoPlay = true;
}

int FaultRun::RepeatedClicks() {
    return session_.Table().GetReferee().RepeatedClicks();
}

Rect FaultRun::GameRect() {
    return GameRectOf(Desktop(), Game());
}

// Clicks are switched on again at each step, so a test that turned them off gets them back here. A
// negative delay counts as 0: a stepDelay of 400 advances the clock 650 ms, one of -1 advances it
// 250.
void FaultRun::Step() {
    board_.clicksEnabled = true;
    board_.PlayStep(true);
    const int pause = std::max(board_.stepDelay.load(), 0);
    DrivenClock().Advance(static_cast<std::uint32_t>(pause) + 250);
}

void FaultRun::Play(int steps) {
    for (int step = 0; step < steps; ++step) Step();
}

// The tick is fixed when this is called, so call it right before the step: 5 ms asked for at tick
// 1000 means tick 1005.
void FaultRun::DuringNextStep(std::uint32_t afterMs, std::function<void()> action) {
    Desktop().At(DrivenClock().TickCount() + afterMs, std::move(action));
}

int FaultRun::WrongClicks() {
    return session_.Table().GetReferee().WrongClicks();
}

// Only the press is judged, so a button pressed on the game and released elsewhere adds nothing.
int FaultRun::PressesOutsideGame() {
    const auto events = ProgramButtonEvents(session_.Platform().Desktop());
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const InputEvent& e) {
        return e.down && e.target != session_.Window();
    }));
}

int FaultRun::Clicks() {
    return static_cast<int>(session_.Table().GetReferee().Clicks().size());
}

std::string FaultRun::Report() {
    std::ostringstream out;
    out << "wrong clicks " << WrongClicks() << ", repeated clicks " << RepeatedClicks()
        << ", presses outside the game " << PressesOutsideGame() << ", clicks " << Clicks() << '\n'
        << practice::DescribeWrongClicks(session_.Table().GetReferee());
    return out.str();
}

// The returned id is the caller's means of closing the window again.
WindowId AddTopmostOverlay(VirtualDesktop& desktop, const Rect& rect) {
    WindowSpec spec;
    spec.className = "NotifyOSD";
    spec.title = "New message";
    spec.rect = rect;
    spec.type = WindowType::Notification;
    spec.topmost = true;
    // Close to the cards' plain colour, so a reader guessing from colours
    // would take what lies under it for undaubed cells.
    spec.background = MakeColour(236, 233, 226);
    return desktop.AddWindow(std::move(spec));
}

}  // namespace dw::integration
