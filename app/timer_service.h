// Timers by id on the user-interface thread: setting an id that runs
// restarts it with the new interval. The service calls its owner's handler
// with the id on every expiry, on the same thread, until the id is killed.
#pragma once

#include <cstdint>

namespace dw {

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void SetTimer(int id, std::uint32_t intervalMs) = 0;
    virtual void KillTimer(int id) = 0;
};

}  // namespace dw
