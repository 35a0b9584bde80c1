// The game's clock as the window shows it: time moves on once per painted
// frame and stands still in between. A click is then judged against the
// very state of the game that the frame on the screen shows, not against a
// state a few milliseconds newer that no player could have seen yet.
#pragma once

#include "platform/platform.h"

namespace dw::practice {

class FrameClock final : public Clock {
public:
    explicit FrameClock(Clock& source) : source_(source), now_(source.TickCount()) {}

    // The time of the frame about to be painted.
    void NextFrame() { now_ = source_.TickCount(); }

    std::uint32_t TickCount() const override { return now_; }
    void Sleep(std::uint32_t milliseconds) override { source_.Sleep(milliseconds); }

private:
    Clock& source_;
    std::uint32_t now_;
};

}  // namespace dw::practice
