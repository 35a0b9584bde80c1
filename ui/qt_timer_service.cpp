/*
 * Maps integer ids to QTimers created on first use. Killing a timer stops it but keeps the object,
 * so setting the same id again restarts it.
 */
#include "ui/qt_timer_service.h"

namespace dw::ui {

void QtTimerService::SetTimer(int id, std::uint32_t intervalMs) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        // Connected only at creation; connecting on every SetTimer would report each expiry
        // several times.
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { expired_(id); });
    }
    timer->start(static_cast<int>(intervalMs));
}

void QtTimerService::KillTimer(int id) {
    if (const auto found = timers_.find(id); found != timers_.end()) found->second->stop();
}

bool QtTimerService::IsRunning(int id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

int QtTimerService::Interval(int id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() ? found->second->interval() : 0;
}

}  // namespace dw::ui
