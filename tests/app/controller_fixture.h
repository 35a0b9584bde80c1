// The main controller on the virtual desktop with the practice table open,
// a view that records what it was told, and timers that run on the virtual
// clock, so that hours of the controller's life pass in moments.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/main_view.h"
#include "app/razurer_idoru_dlg.h"
#include "app/timer_service.h"
#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"

namespace dw::testing {

class RecordingView : public MainView, public TeachView {
public:
    WindowId OwnWindow() const override { return ownWindow; }
    void SetStatusText(int pane, std::string_view text) override { panes[pane] = text; }
    void SetButtonEnabled(int id, bool enabled) override { enabledButtons[id] = enabled; }
    void SetButtonLook(int id, const ButtonLook& look) override { looks[id] = look; }
    void RepaintBoard() override { ++repaints; }
    void SetTopmost(bool on) override { topmost = on; }
    void SetExpanded(bool on, int offset) override {
        expanded = on;
        collapseOffset = offset;
    }
    Resolution DotsPerInch() const override { return dpi; }
    void ResizeSkinArea(Size size) override { skinArea = size; }
    Rect WindowRect() const override { return client; }
    void MoveWindow(Point topLeft) override {
        client = {topLeft.x, topLeft.y, topLeft.x + client.Width(), topLeft.y + client.Height()};
        ++moves;
    }
    void SetRoomsMenu(const std::vector<RoomMenuEntry>& entries) override { rooms = entries; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void SetWaitCursor(bool waiting) override { waitDepth += waiting ? 1 : -1; }
    TeachView* Teaching() override { return canTeach ? this : nullptr; }

    // TeachView
    void ShowTeaching(const TeachProgress& progress) override {
        teachingShown = true;
        teachProgress = progress;
    }
    void AskTeachQuestion(std::string_view text, const PixelImage& picture) override {
        questions.push_back({std::string(text), picture});
    }
    void CloseTeaching() override { teachingShown = false; }

    struct Question {
        std::string text;
        PixelImage picture;
    };

    WindowId ownWindow = kNoWindow;
    Resolution dpi{96, 96};
    std::map<int, std::string> panes;
    std::map<int, bool> enabledButtons;
    std::map<int, ButtonLook> looks;
    std::atomic<int> repaints{0};
    std::optional<bool> topmost;
    std::optional<bool> expanded;
    int collapseOffset = 0;
    std::optional<Size> skinArea;
    // Where the window manager put the window's client area before the
    // controller moved it: the screen's top-left corner.
    Rect client{0, 0, 227, 347};
    int moves = 0;
    std::vector<RoomMenuEntry> rooms;
    std::vector<std::string> opened;
    int waitDepth = 0;
    bool canTeach = true;
    bool teachingShown = false;
    TeachProgress teachProgress;
    std::vector<Question> questions;
};

// Timers on the virtual clock. Run moves the clock from one expiry to the
// next and calls the handler, as the window's message loop would.
class VirtualTimers : public TimerService {
public:
    explicit VirtualTimers(Clock& clock) : clock_(clock) {}

    void SetTimer(int id, std::uint32_t intervalMs) override {
        timers_[id] = {intervalMs, clock_.TickCount() + intervalMs};
        setLog.push_back({id, intervalMs});
    }
    void KillTimer(int id) override { timers_.erase(id); }

    bool IsRunning(int id) const { return timers_.count(id) != 0; }
    std::uint32_t Interval(int id) const {
        const auto found = timers_.find(id);
        return found == timers_.end() ? 0 : found->second.interval;
    }

    // Fires the timers due within the next `ms` of virtual time, in order,
    // until `until` (if given) holds after a firing.
    template <typename Handler, typename Until>
    bool Run(std::uint32_t ms, Handler&& handler, Until&& until) {
        const std::uint32_t end = clock_.TickCount() + ms;
        while (true) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it) {
                if (next == timers_.end() || Before(it->second.due, next->second.due)) next = it;
            }
            if (next == timers_.end() || Before(end, next->second.due)) {
                WaitUntil(end);
                return until();
            }
            WaitUntil(next->second.due);
            const int id = next->first;
            next->second.due = clock_.TickCount() + next->second.interval;
            handler(id);
            if (until()) return true;
        }
    }

    struct Set {
        int id;
        std::uint32_t interval;
        friend bool operator==(const Set&, const Set&) = default;
    };
    std::vector<Set> setLog;

private:
    struct Timer {
        std::uint32_t interval;
        std::uint32_t due;
    };
    static bool Before(std::uint32_t a, std::uint32_t b) {
        return static_cast<std::int32_t>(a - b) < 0;
    }
    // While the play thread runs, its own waits move the clock, and the
    // world must stand still in the middle of its steps (between a read and
    // the click that follows it): the timers then wait for the clock
    // instead of moving it, as the window's message loop would.
    void WaitUntil(std::uint32_t tick) {
        const auto stuckAfter = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (timeMovesByItself && timeMovesByItself() && Before(clock_.TickCount(), tick) &&
               std::chrono::steady_clock::now() < stuckAfter) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const std::uint32_t now = clock_.TickCount();
        if (Before(now, tick)) clock_.Sleep(tick - now);
    }

public:
    // True while something else (the play thread) moves the clock.
    std::function<bool()> timeMovesByItself;

private:
    Clock& clock_;
    std::map<int, Timer> timers_;
};

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() {
        settings_ = std::filesystem::temp_directory_path() /
                    ("daubwise-app-test-" + std::to_string(std::random_device{}()) + ".ini");
        std::filesystem::remove(settings_);
    }
    ~ControllerTest() override {
        dialog_.reset();
        session_.reset();
        std::filesystem::remove(settings_);
    }

    // Writes the settings file before the controller reads it.
    void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
        CConfig(settings_).WriteString(section, key, value);
    }
    void OpenTable(std::uint32_t seed = 3, int cards = 3) {
        practice::TableOptions options;
        options.seed = seed;
        options.cardCount = cards;
        session_ =
            std::make_unique<practice::PracticeSession>(Desktop(), platform_.GetClock(), options);
    }
    // `placeGiven`: as if the command line had placed the window.
    CRazurerIdoruDlg& Open(bool placeGiven = false) {
        dialog_ = std::make_unique<CRazurerIdoruDlg>(platform_, view_, timers_, CConfig(settings_));
        timers_.timeMovesByItself = [this] { return dialog_->Board().PlayThreadRunning(); };
        if (placeGiven) dialog_->KeepGivenPlace();
        dialog_->OnInitDialog();
        return *dialog_;
    }
    // Runs the window's timers for `ms` of virtual time, or until `until`.
    template <typename Until>
    bool RunUntil(std::uint32_t ms, Until&& until) {
        return timers_.Run(
            ms, [this](int id) { dialog_->OnTimer(id); }, until);
    }
    void RunFor(std::uint32_t ms) {
        RunUntil(ms, [] { return false; });
    }
    // Monitoring until the board of a game is read and its moves listed.
    bool RunUntilBoardRead() {
        return RunUntil(10 * 60 * 1000, [this] {
            const auto lock = dialog_->Board().Lock();
            return dialog_->Board().boardVisible && !dialog_->Board().moves.empty();
        });
    }

    VirtualDesktop& Desktop() { return platform_.Desktop(); }
    std::uint32_t Now() { return platform_.GetClock().TickCount(); }
    std::string Pane(int pane) { return view_.panes[pane]; }
    WindowId TableWindow() const { return session_->Window(); }
    // Only while no play thread runs.
    const practice::Referee& Referee() { return session_->Table().GetReferee(); }

    VirtualPlatform platform_;
    RecordingView view_;
    VirtualTimers timers_{platform_.GetClock()};
    std::filesystem::path settings_;
    std::unique_ptr<practice::PracticeSession> session_;
    std::unique_ptr<CRazurerIdoruDlg> dialog_;
};

}  // namespace dw::testing
