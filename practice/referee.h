// The truth of a practice game: every click classified as the game took it,
// and the tallies that say whether a player played right.
#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"
#include "practice/table_view.h"

namespace dw::practice {

enum class Verdict {
    Daub,             // a called number (or the free centre) daubed
    Bingo,            // a claim of a complete card
    DialogButton,     // Resume or OK
    EndButton,        // the end-of-game button
    Unshown,          // a click that met a screen the table had not shown yet
    UncalledCell,     // wrong: a number that has not been called
    DaubedCell,       // wrong: a cell already daubed
    IncompleteBingo,  // wrong: a bingo claim with no complete card
    Stray,            // wrong: anything else
};

inline constexpr int kVerdictCount = 9;

constexpr bool IsWrong(Verdict v) {
    return v == Verdict::UncalledCell || v == Verdict::DaubedCell ||
           v == Verdict::IncompleteBingo || v == Verdict::Stray;
}

struct ClickRecord {
    Point gamePoint;
    Screen screen;
    Verdict verdict;
};

class Referee {
public:
    void RecordClick(Point gamePoint, Screen screen, Verdict verdict);
    void RoundPlayed() { ++rounds_; }
    void GameFinished() { ++games_; }
    void TokensShown(int tokens) { tokensShown_ += tokens; }
    void BingoAvailable() { ++bingosAvailable_; }
    void BingoMissed() { ++bingosMissed_; }
    // A click that was not the first move of the fixed rule on the picture
    // the player last saw.
    void OffRuleClick() { ++offRuleClicks_; }
    // A click on a target the player had clicked already while the game
    // still showed that target (the same cell or button in the same round).
    void RepeatedClick() { ++repeatedClicks_; }

    int Count(Verdict v) const { return counts_[static_cast<int>(v)]; }
    int WrongClicks() const;
    int Rounds() const { return rounds_; }
    int Games() const { return games_; }
    int TokensShown() const { return tokensShown_; }
    int BingosAvailable() const { return bingosAvailable_; }
    int BingosMissed() const { return bingosMissed_; }
    int OffRuleClicks() const { return offRuleClicks_; }
    int RepeatedClicks() const { return repeatedClicks_; }
    const std::vector<ClickRecord>& Clicks() const { return clicks_; }

private:
    std::array<int, kVerdictCount> counts_{};
    std::vector<ClickRecord> clicks_;
    int rounds_ = 0;
    int games_ = 0;
    int tokensShown_ = 0;
    int bingosAvailable_ = 0;
    int bingosMissed_ = 0;
    int offRuleClicks_ = 0;
    int repeatedClicks_ = 0;
};

}  // namespace dw::practice
