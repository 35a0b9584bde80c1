// A clock that tests can drive. In virtual mode the tick stands still until
// someone sleeps or advances it, so minutes of play pass in a fraction of a
// second and every run sees the same ticks; in real-time mode it follows the
// machine's monotonic clock and sleeping really waits.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/platform.h"

namespace dw {

class VirtualClock final : public Clock {
public:
    enum class Mode { Virtual, RealTime };

    // startTick lets a test begin just short of the 32-bit wrap.
    explicit VirtualClock(Mode mode = Mode::Virtual, std::uint32_t startTick = 0);

    // Lock-free, so that window contents may read it while the desktop is
    // locked.
    std::uint32_t TickCount() const override;

    // Virtual mode: the tick moves on to the end of this sleep, counted from
    // the tick at which the sleep began. Threads that sleep side by side thus
    // share the time they wait instead of adding their waits up, as they
    // would on a real clock. Real-time mode: waits.
    void Sleep(std::uint32_t milliseconds) override;

    // The wall clock as the clock was made, moved on with the ticks, so that
    // hours of virtual play show as hours on it.
    std::int64_t WallSeconds() const override;

    // Moves the tick forward at once, in either mode.
    void Advance(std::uint32_t milliseconds);

private:
    std::uint64_t Elapsed() const;

    const Mode mode_;
    const std::uint32_t startTick_;
    const std::chrono::steady_clock::time_point realStart_;
    const std::int64_t wallStartMs_;
    // Milliseconds added to the real elapsed time (real-time mode) or the
    // whole elapsed time (virtual mode); 64 bits so it never wraps itself.
    std::atomic<std::uint64_t> offset_{0};
};

}  // namespace dw
