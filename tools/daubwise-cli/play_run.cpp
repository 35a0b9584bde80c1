/*
 * Plays games with the engine's own play thread and turns its counters into a pass or fail
 * summary. RunPlay builds a practice desktop from the options, lets PlayOnDesktop play on it, and
 * then adds what the table's referee saw. PlayOnDesktop only starts the thread, watches its
 * counters and stops it before taking the totals. The optional figures stay empty when
 * PlayOnDesktop is used alone, and Passed and FormatSummary allow for that.
 */
#include "tools/daubwise-cli/play_run.h"

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/razurer_idoru_board.h"
#include "tools/daubwise-cli/pack_commands.h"
#include "tools/daubwise-cli/practice_desktop.h"

namespace dw::cli {
namespace {

// A game of the practice table lasts a few virtual minutes; a run that has
// not finished its games in this much virtual time per game is stuck.
constexpr std::uint32_t kVirtualMsPerGameAllowed = 30 * 60 * 1000;
// The runner only watches; the play thread does the work.
constexpr auto kWatchInterval = std::chrono::milliseconds(2);

}  // namespace

// A missing figure does not fail a run: absent repeatedClicks counts as 0, and without truth the
// comparison is skipped. Off-rule clicks and missed bingos are printed but have no say here.
bool PlaySummary::Passed() const {
    if (timedOut || repeatedClicks.value_or(0) != 0) return false;
    return !truth || (truth->wrongClicks == 0 && games == truth->rounds && tokens == truth->tokens);
}

void PlayOnDesktop(Platform& platform, const Options& options, std::uint32_t msPerGameAllowed,
                   std::ostream& progress, PlaySummary& summary) {
    Clock& clock = platform.GetClock();
    CRazurerIdoruBoard board(platform);
    board.SetDiagnosticsDirectory(SettingsFolderOf(options));
    board.alwaysPlayAgain = true;
    board.playInterval = options.playSpeedMs;
    board.autoPlay = true;
    const std::uint32_t start = clock.TickCount();
    // Widened before multiplying: at RunPlay's 1,800,000 ms a game, 2,387 games would already pass
    // the 32-bit range.
    const std::uint64_t allowed =
        static_cast<std::uint64_t>(msPerGameAllowed) * static_cast<unsigned>(options.games);
    board.StartPlayThread();
    int reported = 0;
    while (board.gamesPlayed < options.games) {
        if (clock.TickCount() - start > allowed) {
            summary.timedOut = true;
            break;
        }
        // A real sleep, whatever clock the platform runs on; it only spaces out the looks at the
        // counters.
        std::this_thread::sleep_for(kWatchInterval);
        const int games = board.gamesPlayed;
        // Several games can end between two looks, so numbers may be skipped: going from 1 to 3
        // prints a single line for game 3.
        if (games > reported) {
            reported = games;
            progress << "game " << games << '/' << options.games << ": tokens " << board.tokensWon
                     << ", " << board.heartbeat << " steps, " << (clock.TickCount() - start) / 1000
                     << " s of play\n";
            progress.flush();
        }
    }
    // The thread must be stopped before the totals are copied, or they could change from one line
    // to the next. The games are read afresh because another may have ended since the loop's last
    // look.
    board.autoPlay = false;
    board.StopPlayThread(false);
    summary.games = board.gamesPlayed;
    summary.tokens = board.tokensWon;
    summary.tokenCountsUnread = board.tokenCountsUnread;
    summary.steps = static_cast<std::uint64_t>(board.heartbeat.load());
    // Total refresh time over the number of refreshes: 50,000 microseconds in 20 reads gives 2.5
    // ms. With no reads the mean is 0, which avoids dividing by zero.
    const std::uint64_t reads = board.refreshCount;
    summary.readMs = reads == 0 ? 0.0
                                : static_cast<double>(board.refreshMicroseconds) / 1000.0 /
                                      static_cast<double>(reads);
    summary.virtualSeconds = (clock.TickCount() - start) / 1000.0;
}

PlaySummary RunPlay(const Options& options, std::ostream& progress) {
    practice::TableOptions table;
    table.seed = options.seed;
    table.cardCount = options.cards;
    table.theme = options.theme;
    // At most one of these two flags is set; any other openOn value leaves both false.
    table.waitForPlayer = options.openOn == "resume-dialog";
    table.okDialogFirst = options.openOn == "ok-dialog";
    PracticeDesktop session(table);
    PlaySummary summary;
    PlayOnDesktop(session.Platform(), options, kVirtualMsPerGameAllowed, progress, summary);

    // The play thread has ended: the referee is ours alone now.
    summary.truth = practice::RefereeTally::Of(session.Table().GetReferee());
    summary.offRuleClicks = session.Table().GetReferee().OffRuleClicks();
    summary.repeatedClicks = session.Table().GetReferee().RepeatedClicks();
    return summary;
}

std::string FormatSummary(const PlaySummary& s) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(3);
    line << "games=" << s.games << " tokens=" << s.tokens;
    // Printed only when above zero, so a missing key here means none were unread; for the optional
    // figures below it means unknown.
    if (s.tokenCountsUnread > 0) line << " unread_token_counts=" << s.tokenCountsUnread;
    if (const auto& t = s.truth) {
        line << " true_games=" << t->rounds << " true_tokens=" << t->tokens << " daubs=" << t->daubs
             << " bingos=" << t->bingos << " wrong_clicks=" << t->wrongClicks
             << " missed_bingos=" << t->missedBingos;
    }
    if (s.offRuleClicks) {
        line << " off_rule_clicks=" << *s.offRuleClicks;
    }
    if (s.repeatedClicks) {
        line << " repeated_clicks=" << *s.repeatedClicks;
    }
    line << " steps=" << s.steps << " read_ms=" << s.readMs;
    // From here one decimal is enough; read_ms above needed three.
    line.precision(1);
    line << " virtual_s=" << s.virtualSeconds << " timed_out=" << (s.timedOut ? 1 : 0)
         << " result=" << (s.Passed() ? "pass" : "fail");
    return line.str();
}

}  // namespace dw::cli
