// The play thread's stop request and the only way it waits: in short slices
// of the platform clock, looking at the request between slices. On the
// virtual desktop's clock the slices advance virtual time, so a stopped
// thread ends after at most one slice there as well as on a real clock.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/platform.h"

namespace dw {

class StopSignal {
public:
    // The longest a wait sleeps before it looks at the request again.
    static constexpr std::uint32_t kSliceMs = 20;

    void Set() { requested_.store(true); }
    void Reset() { requested_.store(false); }
    bool IsSet() const { return requested_.load(); }

    // Sleeps `milliseconds` on the clock unless the stop is requested first.
    // Returns true when it ended because of the request (at once when it was
    // already set), false when the time ran out.
    bool WaitFor(Clock& clock, std::uint32_t milliseconds) const;

private:
    std::atomic<bool> requested_{false};
};

}  // namespace dw
