// The main window's controller: its state, its six timers, the two modes
// (monitoring and auto-play) with their transitions, the hint cycle, the
// status line and every command of the window. It owns the engine and talks
// to the window only through MainView and to time only through the
// TimerService and the platform's clock, so it runs the same under Qt and
// in tests on the virtual desktop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game_teaching.h"
#include "app/hold_watch.h"
#include "app/main_view.h"
#include "app/timer_service.h"
#include "app/window_extras.h"
#include "engine/razurer_idoru_board.h"
#include "settings/config_file.h"
#include "settings/program_options.h"

namespace dw {

class CRazurerIdoruDlg {
public:
    // The skin rows folded away while the window is collapsed: everything
    // above the button panel, whose top edge is row 228 of the skin.
    static constexpr int kCollapseOffset = 228;
    // How long a notice (a page that could not be opened) keeps the status
    // line before the engine's status shows again.
    static constexpr std::uint32_t kNoticeMs = 10000;
    // Re-reads after Play Hint that found no board.
    static constexpr int kMaxHintRetries = 10;

    // Loads the options from `config` (the settings file). `extras` may be
    // null: the commands that need one then do nothing.
    CRazurerIdoruDlg(Platform& platform, MainView& view, TimerService& timers, CConfig config,
                     WindowExtras* extras = nullptr);
    // Stops auto-play (the play thread) if it runs.
    ~CRazurerIdoruDlg();
    CRazurerIdoruDlg(const CRazurerIdoruDlg&) = delete;
    CRazurerIdoruDlg& operator=(const CRazurerIdoruDlg&) = delete;

    // Once, when the window exists.
    void OnInitDialog();
    // Every timer expiry; unknown ids are ignored.
    void OnTimer(int id);
    // A menu, window-menu or button command; unknown ids are ignored.
    void OnCommand(unsigned id);
    // The window is closing: auto-play stops, the timers end, and the
    // window's place is kept in the settings file for the next start.
    void OnClose();
    // The window was placed by the user (a place on the command line): it
    // is not moved to its remembered place. Before OnInitDialog.
    void KeepGivenPlace() { placeGiven_ = true; }
    // The view could not open `url` (OpenUrl): the status line says so.
    void OnUrlNotOpened(const std::string& url);

    void OnStartStop();
    void OnShowHint();
    void OnPlayHint();
    void OnCollapse();
    void OnRoom(unsigned id);
    void OnOptions();
    // Options > "Teach the game...": the learner watches the game while
    // the user plays, until the pack is complete or the panel is closed.
    void OnTeach();
    // The user's answer to the teaching panel's question.
    void OnTeachAnswer(const std::string& text);
    // The user closed the teaching panel: teaching ends with what it has.
    void OnTeachClosed();
    bool Teaching() const { return teaching_ != nullptr; }
    void ApplyOptions(bool atStartup);
    void RefreshView();

    CRazurerIdoruBoard& Board() { return board_; }
    const ProgramOptions& Options() const { return options_; }
    bool Running() const { return running_; }
    bool Expanded() const { return expanded_; }
    int HintRetries() const { return hintRetries_; }
    const std::map<unsigned, std::string>& RoomUrls() const { return roomUrls_; }

private:
    void StartAutoPlay();
    void StopAutoPlay();
    void OnSupervise();
    void OnClockTick();
    void OnMonitorTick();
    void OnKeepFront();
    void OnHideHint();
    void OnHintFollowUp();
    void ShowEngineStatus();
    // When the desktop refused Daubwise, the status line says why: true.
    bool SaidRefused();
    void ShowStatus(std::string_view text);
    bool GameWindowGone() const;
    void OpenLink(std::string_view url);
    void OpenInstructions();
    // Off the game; at the place kept in the settings when `remembered`.
    void PlaceWindow(bool remembered);
    void RememberPlace();
    // Ends teaching and plays with the pack it made.
    void EndTeaching();

    Platform& platform_;
    MainView& view_;
    TimerService& timers_;
    CConfig config_;
    WindowExtras* extras_;

    CRazurerIdoruBoard board_;
    std::int64_t startTime_ = 0;
    std::map<unsigned, std::string> roomUrls_;
    ProgramOptions options_;
    bool running_ = false;
    bool expanded_ = true;
    int hintRetries_ = 0;
    HoldToStopWatch holdWatch_;
    bool placeGiven_ = false;
    // The window was placed knowing where the game is.
    bool placedBesideGame_ = false;
    bool closed_ = false;
    // While set, the status line keeps a notice until this tick.
    std::optional<std::uint32_t> noticeUntil_;
    std::unique_ptr<GameTeaching> teaching_;
};

}  // namespace dw
