// The controller's timers as QTimers on the user-interface thread.
#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "app/timer_service.h"

namespace dw::ui {

class QtTimerService final : public TimerService {
public:
    // `expired` is called with the id on every expiry.
    explicit QtTimerService(std::function<void(int)> expired) : expired_(std::move(expired)) {}

    void SetTimer(int id, std::uint32_t intervalMs) override;
    void KillTimer(int id) override;
    bool IsRunning(int id) const;
    int Interval(int id) const;

private:
    std::function<void(int)> expired_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace dw::ui
