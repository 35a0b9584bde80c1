// The referee's tallies as one line of key=value pairs: what the practice
// window prints and writes to its referee file, and what a player program
// running in another process reads back to compare its own counts with.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "practice/referee.h"

namespace dw::practice {

struct RefereeTally {
    int games = 0;   // whole games ended (end-of-game screens)
    int rounds = 0;  // rounds ended: end-of-round and end-of-game screens
    int tokens = 0;  // the sum of the token numbers those screens showed
    int daubs = 0;
    int bingos = 0;
    int wrongClicks = 0;
    int missedBingos = 0;
    int clicks = 0;

    static RefereeTally Of(const Referee& referee);
    friend bool operator==(const RefereeTally&, const RefereeTally&) = default;
};

// "games=1 rounds=3 tokens=75 ..." without a line end.
std::string FormatRefereeTally(const RefereeTally& tally);

// The tally as the practice window shows it to a person:
// "Games 1   Rounds 3   Tokens 75   Daubs 40   Bingos 2   Wrong clicks 0".
std::string DescribeRefereeTally(const RefereeTally& tally);

// The tally of a line written by FormatRefereeTally; nothing when a key is
// missing or a value is not a number. Unknown keys are skipped, so a newer
// writer stays readable.
std::optional<RefereeTally> ParseRefereeTally(std::string_view line);

// Where a wrong click fell and what it hit, for whoever watches a player:
// "at 443,324 on the end-of-game screen: nothing to click".
std::string DescribeWrongClick(const ClickRecord& click);

// Every wrong click the referee has seen, a line each, numbered among all
// clicks as the practice table numbers them: "wrong click 7 at ...".
std::string DescribeWrongClicks(const Referee& referee);

// Writes the line to a file next to `path` and renames it into place, so
// that a reader never sees a half-written file. False when either fails.
bool WriteRefereeFile(const std::filesystem::path& path, const RefereeTally& tally);
std::optional<RefereeTally> ReadRefereeFile(const std::filesystem::path& path);

}  // namespace dw::practice
