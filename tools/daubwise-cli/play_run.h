// The play command: the engine's play thread against the practice table on
// the virtual clock, and the figures that say how it went.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

struct PlaySummary {
    // What the engine counted.
    int games = 0;
    int tokens = 0;
    // What the practice table showed and its referee recorded.
    int trueGames = 0;
    int trueTokens = 0;
    int daubs = 0;
    int bingos = 0;
    int wrongClicks = 0;
    int missedBingos = 0;
    std::uint64_t steps = 0;
    double readMs = 0;  // mean wall time of one board refresh
    double virtualSeconds = 0;
    bool timedOut = false;  // the games did not end within the time allowed

    // No wrong click, and the engine's games and tokens are the truth.
    bool Passed() const;
};

PlaySummary RunPlay(const Options& options, std::ostream& progress);

// One line of key=value pairs.
std::string FormatSummary(const PlaySummary& summary);

}  // namespace dw::cli
