/*
 * Checks how the summary of a run is judged and written out. The first test holds the program's
 * counts at 2 games and 90 tokens, varies the referee's tally and the time-out, and expects Passed
 * and the written result to agree. The second pins the spelling and order of the keys up to
 * missed_bingos.
 */
#include "tools/daubwise-cli/play_run.h"

#include <gtest/gtest.h>

namespace dw::cli {
namespace {

practice::RefereeTally Truth(int rounds, int tokens, int wrongClicks) {
    practice::RefereeTally t;
    t.rounds = rounds;
    t.tokens = tokens;
    t.wrongClicks = wrongClicks;
    return t;
}

struct VerdictCase {
    const char* what;
    // Empty for a run without a referee: the verdict then rests on the time-out, and no true_games
    // key may be written.
    std::optional<practice::RefereeTally> truth;
    bool timedOut;
    bool passes;
};

TEST(PlaySummary, PassesOnlyWhenTheCountsAreTheTruthAndNoClickWasWrong) {
    const VerdictCase cases[] = {
        {"unrefereed, in time", std::nullopt, false, true},
        {"unrefereed, timed out", std::nullopt, true, false},
        {"as the referee saw it", Truth(2, 90, 0), false, true},
        {"a wrong click", Truth(2, 90, 1), false, false},
        {"a game not counted", Truth(3, 90, 0), false, false},
        {"tokens misread", Truth(2, 91, 0), false, false},
        {"right, but timed out", Truth(2, 90, 0), true, false},
    };
    for (const VerdictCase& c : cases) {
        PlaySummary summary;
        summary.games = 2;
        summary.tokens = 90;
        summary.truth = c.truth;
        summary.timedOut = c.timedOut;
        EXPECT_EQ(summary.Passed(), c.passes) << c.what;
        const std::string line = FormatSummary(summary);
        EXPECT_EQ(line.find("true_games=") != std::string::npos, c.truth.has_value()) << line;
        EXPECT_NE(line.find(c.passes ? "result=pass" : "result=fail"), std::string::npos) << line;
    }
}

TEST(PlaySummary, TheRefereeFiguresAreWrittenUnderTheirKeys) {
    PlaySummary summary;
    summary.games = 1;
    summary.tokens = 7;
    practice::RefereeTally truth = Truth(1, 7, 0);
    truth.daubs = 12;
    truth.bingos = 1;
    truth.missedBingos = 3;
    summary.truth = truth;
    // 92 is the exact length of the expected text, so anything after missed_bingos=3 goes
    // unchecked; a longer key or value needs a new length.
    EXPECT_EQ(FormatSummary(summary).substr(0, 92),
              "games=1 tokens=7 true_games=1 true_tokens=7 daubs=12 bingos=1 wrong_clicks=0 "
              "missed_bingos=3");
}

}  // namespace
}  // namespace dw::cli
