/*
 * Turns the window's commands and timer ticks into work for the board engine, and the engine's
 * state back into status text, button looks and repaints. The board is played in two ways:
 * continuously on the play thread, which the supervise and clock ticks watch and stop, or one step
 * at a time for hints and the monitor tick. Teaching takes the screen over from both, so play is
 * stopped before it begins and monitoring pauses until it ends. Engine messages reach the first
 * status pane through one gate, which holds them back during teaching and while a notice is
 * showing. Closing must stop the play thread before the repaint callback is cleared.
 */
#include "app/razurer_idoru_dlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/play_time.h"
#include "app/project_links.h"
#include "app/rooms.h"
#include "app/user_pack_start.h"
#include "app/window_place.h"
#include "app/window_scale.h"
#include "app/window_texts.h"
#include "engine/mouse_input.h"
#include "engine/status_texts.h"
#include "settings/app_paths.h"
#include "settings/data_files.h"
#include "settings/settings_keys.h"
#include "vision/user_template_pack.h"

namespace dw {
namespace {

// The skin picture's size: the window's skin area at 96 dots per inch.
constexpr Size kSkinSize{227, 328};
// The monitor tick leaves the game alone this long after the last click.
constexpr std::uint32_t kMonitorQuietMs = 900;
constexpr std::uint32_t kHintShownMs = 2000;
constexpr std::uint32_t kHintFollowUpMs = 600;
constexpr std::uint32_t kHintRetryMs = 300;

// The wait cursor for the length of one operation.
class WaitCursor {
public:
    // The destructor puts the cursor back, so every way out of the enclosing scope restores it.
    explicit WaitCursor(MainView& view) : view_(view) { view_.SetWaitCursor(true); }
    ~WaitCursor() { view_.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    MainView& view_;
};

// How a local page is handed to the desktop.
constexpr std::string_view kLocalFilePrefix = "file://";

// Lengthens a wait by the engine's step delay, with a negative delay counted as zero: a delay of
// 500 and 2000 ms give 2500, a delay of -1 and 600 ms give 600.
std::uint32_t StepDelayPlus(const Board& board, std::uint32_t ms) {
    return static_cast<std::uint32_t>(std::max(0, board.stepDelay.load())) + ms;
}

// The user guide: beside the program (a build tree), or where an
// installation keeps the program's files.
std::filesystem::path FindUserGuide() {
    const std::filesystem::path guide = FindDataFile(GetAppDirectory(), kUserGuideFileName);
    std::error_code error;
    // The empty path is the sign for OpenInstructions to use the web page instead. The error_code
    // overloads report a failed lookup without throwing, and weakly_canonical also returns an
    // empty path when it fails.
    if (!std::filesystem::is_regular_file(guide, error)) return {};
    return std::filesystem::weakly_canonical(guide, error);
}

}  // namespace

// `extras` may be null: the ticker, About box, options dialog, startup sound and tray icon are
// then left out, so each use has to test it first.
CRazurerIdoruDlg::CRazurerIdoruDlg(Platform& platform, MainView& view, TimerService& timers,
                                   CConfig config, WindowExtras* extras)
    : platform_(platform),
      view_(view),
      timers_(timers),
      config_(std::move(config)),
      extras_(extras),
      board_(platform) {
    board_.SetDiagnosticsDirectory(DiagnosticsDirectory());
    options_.Load(config_);
}

// Stops the play thread before the members it works with are destroyed. The timer service must
// still exist here, and so must the view if OnClose has not run before.
CRazurerIdoruDlg::~CRazurerIdoruDlg() {
    OnClose();
}

void CRazurerIdoruDlg::OnInitDialog() {
    view_.SetButtonLook(kStartButtonId, kStartLook);
    view_.SetButtonLook(kPlayHintButtonId, kPlayHintLook);
    view_.SetButtonLook(kShowHintButtonId, kShowHintLook);
    view_.SetButtonLook(kCollapseButtonId, kCollapseLook);

    const Resolution dpi = view_.DotsPerInch();
    if (const auto scaled = ScaledWindowSize(kSkinSize, dpi.x, dpi.y))
        view_.ResizeSkinArea(*scaled);

    // The play thread asks for a repaint after clicking a dialog button.
    board_.repaintRequested = [this] { view_.RepaintBoard(); };
    // Set before the first search or board read below, so that the game search can tell this
    // window from the game.
    board_.Locator().SetOwnMainWindow(view_.OwnWindow());

    running_ = false;
    // OnCollapse flips this flag, so it has to be true beforehand for a saved 0 to end up folded.
    expanded_ = true;
    if (config_.ReadInt(kWindowSection, kExpandedKey, kDefaultExpanded) == 0) OnCollapse();

    RoomsMenu rooms = ReadRoomsMenu(config_);
    roomUrls_ = std::move(rooms.urls);
    // An empty menu says how to fill it instead of showing nothing.
    if (rooms.entries.empty()) rooms.entries.push_back({0, std::string(kNoRoomsText), false});
    view_.SetRoomsMenu(rooms.entries);

    ApplyOptions(true);
    // PlaceWindow reads board_.gameWindow, so the search for the game has to come first.
    board_.EnsureGameWindow();
    if (!placeGiven_) PlaceWindow(true);
    ShowEngineStatus();
    // A desktop that refused Daubwise has nothing to watch.
    if (platform_.Refusal().empty()) timers_.SetTimer(kTimerMonitor, kMonitorIntervalMs);
    timers_.SetTimer(kTimerKeepFront, kKeepFrontIntervalMs);
    // Holding Control while the program starts keeps the ticker from running.
    if (extras_ && !platform_.GetInput().IsKeyDown(Key::Control)) extras_->StartTicker();
}

// Works on the frame's rectangle and turns the result back into a client corner at the end. With
// `remembered` false the saved place is ignored, and only a game window on the screen can cause a
// move.
void CRazurerIdoruDlg::PlaceWindow(bool remembered) {
    // The settings keep the client area's corner, which is exact on every
    // desktop; the frame is allowed for where it matters: over the game and
    // at the screen's edges.
    const Rect client = view_.WindowRect();
    const Rect frame = WithFrame(client);
    // The client corner's offset inside the frame is subtracted from a saved corner and added back
    // to the chosen one. With the client at (108, 130) and the frame at (100, 100) it is (8, 30),
    // so a saved (508, 330) is judged as a frame at (500, 300).
    const Point fromFrame{client.left - frame.left, client.top - frame.top};
    std::optional<Point> kept;
    const int left = config_.ReadInt(kWindowSection, kWindowLeftKey, kNoWindowPlace);
    const int top = config_.ReadInt(kWindowSection, kWindowTopKey, kNoWindowPlace);
    // Both coordinates must have been saved; one alone counts as no remembered place.
    if (remembered && left != kNoWindowPlace && top != kNoWindowPlace)
        kept = Point{left - fromFrame.x, top - fromFrame.y};
    WindowSystem& windows = platform_.Windows();
    const WindowId game = board_.gameWindow;
    const Rect gameRect = windows.Exists(game) ? windows.WindowRect(game) : Rect{};
    // While this stays false, the monitor tick calls PlaceWindow again as soon as a game window
    // exists. An empty game rectangle therefore leaves the chance open.
    placedBesideGame_ = !gameRect.IsEmpty();
    // Nothing to go by: the desktop places the window as it places others.
    if (!kept && gameRect.IsEmpty()) return;
    const Size screen = platform_.GetScreen().ScreenSize();
    const Point place =
        ChooseWindowPlace(frame, kept, gameRect, {0, 0, screen.width, screen.height});
    const Point clientPlace{place.x + fromFrame.x, place.y + fromFrame.y};
    if (clientPlace != Point{client.left, client.top}) view_.MoveWindow(clientPlace);
}

void CRazurerIdoruDlg::RememberPlace() {
    const Rect client = view_.WindowRect();
    config_.WriteInt(kWindowSection, kWindowLeftKey, client.left);
    config_.WriteInt(kWindowSection, kWindowTopKey, client.top);
}

// Can run twice, once for the window and again from the destructor. The place is saved only the
// first time, because the view may have no useful position later; the remaining steps can be
// repeated.
void CRazurerIdoruDlg::OnClose() {
    if (!closed_) {
        closed_ = true;
        RememberPlace();
    }
    if (running_) StopAutoPlay();
    teaching_.reset();
    for (const int id : {kTimerSupervise, kTimerClock, kTimerHintFollowUp, kTimerHintHide,
                         kTimerMonitor, kTimerKeepFront, kTimerTeach}) {
        timers_.KillTimer(id);
    }
    board_.autoPlay = false;
    board_.StopPlayThread(false);
    // Cleared only after the play thread has been stopped, since that thread calls it.
    board_.repaintRequested = nullptr;
}

void CRazurerIdoruDlg::OnTimer(int id) {
    switch (id) {
        case kTimerSupervise:
            OnSupervise();
            break;
        case kTimerClock:
            OnClockTick();
            break;
        case kTimerHintFollowUp:
            OnHintFollowUp();
            break;
        case kTimerHintHide:
            OnHideHint();
            break;
        case kTimerMonitor:
            OnMonitorTick();
            break;
        case kTimerKeepFront:
            OnKeepFront();
            break;
        case kTimerTeach:
            if (teaching_) {
                // OnLook may finish the learning. EndTeaching destroys the object, so teaching_
                // must not be used after it.
                teaching_->OnLook();
                if (teaching_->Complete()) EndTeaching();
            }
            break;
        default:
            break;
    }
}

// Buttons and menu items share one id space. An id that matches no case is tried as a room if it
// lies from 50000 to 52000, both ends included, and is otherwise ignored.
void CRazurerIdoruDlg::OnCommand(unsigned id) {
    switch (id) {
        case kStartButtonId:
            OnStartStop();
            return;
        case kShowHintButtonId:
            OnShowHint();
            return;
        case kPlayHintButtonId:
            OnPlayHint();
            return;
        case kCollapseButtonId:
            OnCollapse();
            return;
        case kCommandOptions:
            OnOptions();
            return;
        case kCommandTeach:
            OnTeach();
            return;
        case kCommandAbout:
        case kCommandAboutDaubwise:
            if (extras_) extras_->ShowAboutBox();
            return;
        case kCommandWebsite:
            OpenLink(kWebsiteUrl);
            return;
        case kCommandBugReport:
            OpenLink(kBugReportUrl);
            return;
        case kCommandRequestFeature:
            OpenLink(kFeatureRequestUrl);
            return;
        case kCommandInstructions:
            OpenInstructions();
            return;
        default:
            if (id >= kFirstRoomCommand && id <= kLastRoomCommand) OnRoom(id);
            return;
    }
}

void CRazurerIdoruDlg::OpenLink(std::string_view url) {
    // Only web pages go to the desktop from here: it would run a program
    // or open any file just as readily.
    if (IsWebAddress(url)) view_.OpenUrl(std::string(url));
}

void CRazurerIdoruDlg::OpenInstructions() {
    if (const auto guide = FindUserGuide(); !guide.empty()) {
        // Goes to the view directly, because OpenLink lets only web addresses through.
        view_.OpenUrl(std::string(kLocalFilePrefix) + guide.string());
    } else {
        OpenLink(kInstructionsUrl);
    }
}

void CRazurerIdoruDlg::OnUrlNotOpened(const std::string& url) {
    // A local page is named by its file, which is what the user can open.
    const std::string_view shown = url.rfind(kLocalFilePrefix, 0) == 0
                                       ? std::string_view(url).substr(kLocalFilePrefix.size())
                                       : std::string_view(url);
    view_.SetStatusText(0, std::string(kNotOpenedText) + std::string(shown));
    // Until this tick ShowStatus drops its texts, so the regular status updates cannot overwrite
    // the notice at once.
    noticeUntil_ = platform_.GetClock().TickCount() + kNoticeMs;
}

void CRazurerIdoruDlg::OnTeach() {
    TeachView* panel = view_.Teaching();
    // The refusal is tested last because SaidRefused also writes to the status line, which should
    // happen only when teaching could otherwise have begun.
    if (!panel || teaching_ || SaidRefused()) return;
    if (running_) StopAutoPlay();
    const std::filesystem::path settings = config_.FilePath().parent_path();
    teaching_ = std::make_unique<GameTeaching>(platform_, *panel, settings / kUserPackFolderName,
                                               view_.WindowRect());
    teaching_->Start();
    // Written straight to the view, since ShowStatus stays silent while teaching_ is set. It also
    // has to follow StopAutoPlay, which puts its own text in this pane.
    view_.SetStatusText(0, kTeachingText);
    timers_.SetTimer(kTimerTeach, GameTeaching::kLookIntervalMs);
}

void CRazurerIdoruDlg::OnTeachAnswer(const std::string& text) {
    if (!teaching_) return;
    teaching_->OnAnswer(text);
    if (teaching_->Complete()) EndTeaching();
}

void CRazurerIdoruDlg::OnTeachClosed() {
    if (teaching_) EndTeaching();
}

// Needs teaching_ to be set. The picture count is read before the reset, and the reset comes
// before CloseTeaching, so a view that reports the closing back through OnTeachClosed finds
// nothing left to end.
void CRazurerIdoruDlg::EndTeaching() {
    timers_.KillTimer(kTimerTeach);
    const int learned = teaching_->PicturesLearned();
    teaching_.reset();
    if (TeachView* panel = view_.Teaching()) panel->CloseTeaching();
    // The pack as it now lies in the settings folder, in place of the one
    // loaded at start.
    const std::size_t packTemplates = LoadUserPackAtStart(config_.FilePath().parent_path()).size();
    board_.ReloadTemplates();
    view_.SetStatusText(1, UserPackSummary(packTemplates));
    view_.SetStatusText(0, "Learned " + std::to_string(learned) + " pictures");
    noticeUntil_ = platform_.GetClock().TickCount() + kNoticeMs;
}

// Returns true for a refusal even when ShowStatus holds the reason back because of a notice, so
// callers can rely on the result alone to give up.
bool CRazurerIdoruDlg::SaidRefused() {
    if (platform_.Refusal().empty()) return false;
    ShowStatus(platform_.Refusal());
    return true;
}

void CRazurerIdoruDlg::OnStartStop() {
    // A refusal blocks only starting; play that is already running can still be stopped.
    if (!running_ && SaidRefused()) return;
    if (teaching_) EndTeaching();
    if (running_) {
        StopAutoPlay();
    } else {
        StartAutoPlay();
    }
}

// The start time is set before the first clock tick, which subtracts it. running_ becomes true
// only at the end, so the two ticks called directly here refresh the display but cannot stop the
// play being started.
void CRazurerIdoruDlg::StartAutoPlay() {
    WaitCursor wait(view_);
    view_.SetButtonEnabled(kShowHintButtonId, false);
    view_.SetButtonEnabled(kPlayHintButtonId, false);
    startTime_ = platform_.GetClock().WallSeconds();
    board_.playInterval = options_.PlaySpeed;
    board_.autoPlay = true;
    timers_.SetTimer(kTimerSupervise, kSuperviseIntervalMs);
    timers_.SetTimer(kTimerClock, kClockIntervalMs);
    OnClockTick();
    OnSupervise();
    view_.SetButtonEnabled(kStartButtonId, false);
    board_.StartPlayThread();
    view_.SetButtonLook(kStartButtonId, kStopLook);
    view_.SetButtonEnabled(kStartButtonId, true);
    running_ = true;
}

// Clears autoPlay before stopping the thread and keeps the Start button disabled until the thread
// call returns. running_ is cleared last, after the buttons and status are back to their idle
// state.
void CRazurerIdoruDlg::StopAutoPlay() {
    WaitCursor wait(view_);
    timers_.KillTimer(kTimerSupervise);
    timers_.KillTimer(kTimerClock);
    // A follow-up still waiting from Play Hint would otherwise read the board, and perhaps show a
    // hint, after the stop.
    timers_.KillTimer(kTimerHintFollowUp);
    board_.autoPlay = false;
    view_.SetButtonEnabled(kStartButtonId, false);
    board_.StopPlayThread(true);
    view_.SetButtonEnabled(kStartButtonId, true);
    view_.SetButtonLook(kStartButtonId, kStartLook);
    view_.SetStatusText(1, "");
    view_.SetButtonEnabled(kShowHintButtonId, true);
    view_.SetButtonEnabled(kPlayHintButtonId, true);
    // The engine's last word was read while playing; until its next read
    // the window says what is true now.
    if (board_.GetStatusText() == kStatusPlaying) board_.SetStatusText(kStatusMonitoring);
    ShowStatus(kStatusMonitoring);
    running_ = false;
}

// A hidden or minimised window counts as gone, though it still exists.
bool CRazurerIdoruDlg::GameWindowGone() const {
    WindowSystem& windows = platform_.Windows();
    const WindowId window = board_.gameWindow;
    return !windows.Exists(window) || !windows.IsVisible(window) || windows.IsMinimised(window);
}

void CRazurerIdoruDlg::OnSupervise() {
    // Takes and clears the beats in one step, so a beat arriving meanwhile is kept for the next
    // tick. The reasons to stop are looked at only on ticks that found a beat.
    if (board_.heartbeat.exchange(0) > 0) {
        RefreshView();
        const bool stop = (board_.gameOverSeen && !board_.alwaysPlayAgain) || GameWindowGone() ||
                          holdWatch_.Fires(platform_.GetInput(), platform_.GetClock().TickCount());
        if (stop && running_) {
            StopAutoPlay();
            // Cleared so that the same finished game does not stop the next run at its first beat.
            board_.gameOverSeen = false;
        }
    }
    ShowEngineStatus();
}

void CRazurerIdoruDlg::OnClockTick() {
    const std::int64_t now = platform_.GetClock().WallSeconds();
    view_.SetStatusText(1, FormatElapsed(now - startTime_));
    const auto limit = PlayTimeLimitSeconds(options_.PlayTime);
    // With PlayTime 2 the limit is 7200 seconds: play begun at second 1000 stops at the first tick
    // at or after 8200.
    if (limit && startTime_ + *limit <= now && running_) StopAutoPlay();
}

// During auto-play this only repaints, as the play thread does the reading. Otherwise it looks for
// the game and, once the last click is old enough, reads the board for a hint without clicking.
void CRazurerIdoruDlg::OnMonitorTick() {
    // The learner has the screen to itself while the user teaches.
    if (teaching_) return;
    if (!board_.autoPlay) {
        const bool found = board_.EnsureGameWindow();
        // A game that came on the screen after the window opened: the
        // window steps off it, once, from wherever it stands now.
        if (!placeGiven_ && !placedBesideGame_ && platform_.Windows().Exists(board_.gameWindow))
            PlaceWindow(false);
        if (!found) {
            ShowEngineStatus();
            return;
        }
        // The longer of 900 ms and the step delay: a delay of 300 gives 900, a delay of 1500 gives
        // 1500.
        const std::uint32_t quiet = std::max<std::uint32_t>(
            kMonitorQuietMs, static_cast<std::uint32_t>(std::max(0, board_.stepDelay.load())));
        const std::uint32_t sinceClick = platform_.GetClock().TickCount() - board_.lastStepTick;
        if (sinceClick > quiet) {
            // Must come before PlayStep, so that MovesUnchanged can compare the new moves with
            // these. Unchanged moves neither show the hint again nor restart its hide timer.
            board_.RememberMoves();
            // OnPlayHint leaves this flag true, so a read meant only for a hint has to turn it off
            // first.
            board_.clicksEnabled = false;
            if (board_.PlayStep(true) && options_.AlwaysHint != 0 && !board_.MovesUnchanged()) {
                board_.hintVisible = true;
                RefreshView();
                timers_.KillTimer(kTimerHintHide);
                timers_.SetTimer(kTimerHintHide, StepDelayPlus(board_, kHintShownMs));
            }
        }
    }
    RefreshView();
}

void CRazurerIdoruDlg::OnKeepFront() {
    // Leaves the windows as they are while the mouse is not free, so that a drag or click of the
    // user is not cut short.
    if (!board_.autoPlay || !MouseIsFree(platform_.GetInput())) return;
    WindowSystem& windows = platform_.Windows();
    const WindowId window = board_.gameWindow;
    if (!windows.Exists(window)) return;
    windows.BringToTop(window);
    windows.SetForeground(window);
}

void CRazurerIdoruDlg::OnShowHint() {
    if (SaidRefused()) return;
    hintRetries_ = 0;
    board_.hintVisible = true;
    board_.clicksEnabled = false;
    const bool read = board_.PlayStep(true);
    RefreshView();
    if (!read) ShowEngineStatus();
    // Started even when the read failed, because hintVisible was already set above.
    timers_.SetTimer(kTimerHintHide, StepDelayPlus(board_, kHintShownMs));
}

void CRazurerIdoruDlg::OnHideHint() {
    if (options_.AlwaysHint == 0) {
        board_.hintVisible = false;
        RefreshView();
    }
    // Timers repeat until killed, so this makes the hiding a single event, also when AlwaysHint
    // keeps the hint on view.
    timers_.KillTimer(kTimerHintHide);
}

void CRazurerIdoruDlg::OnPlayHint() {
    if (SaidRefused()) return;
    if (!board_.boardVisible) board_.captureWindow = kNoWindow;
    hintRetries_ = 0;
    board_.clicksEnabled = true;
    if (board_.PlayStep(true)) {
        // The step has been played, so its moves are dropped before the repaint unless hints are
        // to stay on view.
        if (options_.AlwaysHint == 0) board_.ClearMoves();
        RefreshView();
        timers_.SetTimer(kTimerHintFollowUp, StepDelayPlus(board_, kHintFollowUpMs));
    } else {
        ShowEngineStatus();
    }
}

void CRazurerIdoruDlg::OnHintFollowUp() {
    if (board_.RefreshBoard()) RefreshView();
    // Has to come before the retry below sets the same timer again; killed afterwards, the retry
    // would be lost.
    timers_.KillTimer(kTimerHintFollowUp);
    ShowEngineStatus();
    if (!board_.boardVisible) {
        // OnPlayHint and OnShowHint zero the counter, so at most kMaxHintRetries retries follow,
        // 300 ms apart, while the board stays out of sight.
        if (++hintRetries_ <= kMaxHintRetries) timers_.SetTimer(kTimerHintFollowUp, kHintRetryMs);
        return;
    }
    if (options_.AlwaysHint != 0 && (!board_.gameOverSeen || !board_.autoPlay)) OnShowHint();
}

// Flips the state and saves it at once, so the next start opens the window the same way.
void CRazurerIdoruDlg::OnCollapse() {
    expanded_ = !expanded_;
    view_.SetExpanded(expanded_, kCollapseOffset);
    view_.SetButtonLook(kCollapseButtonId, expanded_ ? kCollapseLook : kExpandLook);
    config_.WriteInt(kWindowSection, kExpandedKey, expanded_ ? 1 : 0);
}

void CRazurerIdoruDlg::OnRoom(unsigned id) {
    const auto room = roomUrls_.find(id);
    if (room == roomUrls_.end() || !IsWebAddress(room->second)) return;
    view_.OpenUrl(room->second);
}

void CRazurerIdoruDlg::OnOptions() {
    if (!extras_) return;
    // The dialog edits a copy, so leaving it without accepting changes neither the options in use
    // nor the saved ones.
    ProgramOptions edited = options_;
    if (!extras_->RunOptionsDialog(edited)) return;
    options_ = edited;
    options_.Save(config_);
    ApplyOptions(false);
}

// Runs at startup and after each accepted options dialog; the sound belongs to startup alone. With
// AlwaysHint on, it reads the board straight away through OnShowHint.
void CRazurerIdoruDlg::ApplyOptions(bool atStartup) {
    view_.SetTopmost(options_.AlwaysOnTop != 0);
    if (atStartup && extras_ && options_.PlaySoundStartup2 != 0 && !options_.SoundFile.empty())
        extras_->PlaySound(FindDataFile(GetAppDirectory(), options_.SoundFile));
    board_.alwaysPlayAgain = options_.AlwaysPlayAgain != 0;
    options_.PlaySpeed = std::max(options_.PlaySpeed, kLowestPlaySpeed);
    if (options_.AlwaysHint != 0) {
        OnShowHint();
    } else {
        board_.hintVisible = false;
    }
    RefreshView();
    if (extras_) extras_->ShowTrayIcon(options_.MinimizeToTray != 0);
}

void CRazurerIdoruDlg::RefreshView() {
    view_.RepaintBoard();
    ShowEngineStatus();
}

void CRazurerIdoruDlg::ShowEngineStatus() {
    // A refusal takes precedence over whatever the engine last reported.
    if (SaidRefused()) return;
    ShowStatus(board_.GetStatusText());
}

void CRazurerIdoruDlg::ShowStatus(std::string_view text) {
    if (teaching_) return;
    if (noticeUntil_) {
        // The signed difference stays right when the tick counter wraps: a deadline of 5 seen at
        // tick 0xFFFFFFF0 leaves 21 ms, not a huge negative span.
        const auto left =
            static_cast<std::int32_t>(*noticeUntil_ - platform_.GetClock().TickCount());
        if (left > 0) return;
        noticeUntil_.reset();
    }
    view_.SetStatusText(0, text);
}

}  // namespace dw
