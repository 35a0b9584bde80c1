// The play command: the engine's play thread against the practice table on
// the virtual clock, and the figures that say how it went.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/platform.h"
#include "practice/referee_report.h"
#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

struct PlaySummary {
    // What the engine counted.
    int games = 0;
    int tokens = 0;
    // End-of-round screens whose tokens held a glyph no template knows.
    int tokenCountsUnread = 0;
    // What the practice table showed and its referee recorded; none when a
    // game nobody referees was played.
    std::optional<practice::RefereeTally> truth;
    // Clicks that were not the first move of the fixed rule on the picture
    // the table showed when the engine read it; known on the virtual desktop.
    std::optional<int> offRuleClicks;
    // Clicks on a cell or button clicked already while the game still
    // showed it; known on the virtual desktop.
    std::optional<int> repeatedClicks;
    std::uint64_t steps = 0;
    double readMs = 0;  // mean wall time of one board refresh
    double virtualSeconds = 0;
    bool timedOut = false;  // the games did not end within the time allowed

    // Not timed out; and, where the truth is known, no wrong or repeated
    // click and the engine's games and tokens are the truth.
    bool Passed() const;
};

PlaySummary RunPlay(const Options& options, std::ostream& progress);

// Plays on any desktop until options.games games are counted or
// msPerGameAllowed per game has passed on the platform's clock, and fills in
// the engine's side of the summary.
void PlayOnDesktop(Platform& platform, const Options& options, std::uint32_t msPerGameAllowed,
                   std::ostream& progress, PlaySummary& summary);

// One line of key=value pairs.
std::string FormatSummary(const PlaySummary& summary);

}  // namespace dw::cli
