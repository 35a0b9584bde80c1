/*
 * Keeps one 64-bit millisecond count, from which both the 32-bit tick and the wall time are
 * derived. In virtual mode only sleeping and advancing move it; in real-time mode the steady
 * clock's elapsed time is added on each read.
 */
#include "platform/virtual/virtual_clock.h"

#include <thread>

namespace dw {

VirtualClock::VirtualClock(Mode mode, std::uint32_t startTick)
    : mode_(mode),
      startTick_(startTick),
      realStart_(std::chrono::steady_clock::now()),
      wallStartMs_(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count()) {}

std::uint64_t VirtualClock::Elapsed() const {
    std::uint64_t elapsed = offset_.load();
    if (mode_ == Mode::RealTime) {
        const auto real = std::chrono::steady_clock::now() - realStart_;
        elapsed += static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(real).count());
    }
    return elapsed;
}

std::uint32_t VirtualClock::TickCount() const {
    // The cast keeps the low 32 bits, so a start of 0xFFFFFFF0 reads 0x10 after 32 ms.
    return static_cast<std::uint32_t>(startTick_ + Elapsed());
}

std::int64_t VirtualClock::WallSeconds() const {
    return (wallStartMs_ + static_cast<std::int64_t>(Elapsed())) / 1000;
}

void VirtualClock::Sleep(std::uint32_t milliseconds) {
    if (mode_ == Mode::RealTime) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    const std::uint64_t wakeAt = offset_.load() + milliseconds;
    std::uint64_t current = offset_.load();
    // A failed exchange reloads current, so the loop also ends once another thread has reached
    // wakeAt, and the offset never moves back.
    while (current < wakeAt && !offset_.compare_exchange_weak(current, wakeAt)) {
    }
    // Lets a thread that polls in a sleep loop leave room for the others.
    std::this_thread::yield();
}

void VirtualClock::Advance(std::uint32_t milliseconds) {
    offset_.fetch_add(milliseconds);
}

}  // namespace dw
