/*
 * Checks the line of key=value words that stands for a referee's tally, the file that holds it,
 * and the sentences that describe wrong clicks. Sample() supplies the tally that the format, parse
 * and file tests share, so its numbers and the literal lines must change together. One test
 * instead plays a real table on a virtual clock and compares the tally taken from its referee with
 * the referee's own counters. The file tests work in a temporary folder that the fixture makes and
 * removes around each of them.
 */
#include "practice/referee_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/virtual/virtual_clock.h"
#include "practice/scripted_player.h"

namespace dw::practice {
namespace {

RefereeTally Sample() {
    RefereeTally t;
    t.games = 1;
    t.rounds = 3;
    t.tokens = 75;
    t.daubs = 41;
    t.bingos = 3;
    t.wrongClicks = 2;
    t.missedBingos = 1;
    t.clicks = 48;
    return t;
}

TEST(RefereeReport, LineReadsBackAsWritten) {
    const RefereeTally tally = Sample();
    const std::string line = FormatRefereeTally(tally);
    // The literal fixes both the spelling and the order of the keys on writing. Reading is laxer
    // about order, as the next test shows.
    EXPECT_EQ(line,
              "games=1 rounds=3 tokens=75 daubs=41 bingos=3 wrong_clicks=2 missed_bingos=1 "
              "clicks=48");
    // The parser returns an optional, so a rejected line fails this comparison as surely as a
    // wrong number does.
    EXPECT_EQ(ParseRefereeTally(line), tally);
}

TEST(RefereeReport, KeysInAnyOrderAndUnknownKeysAreRead) {
    // Here seed=7 has no field in the tally and must be skipped, and the closing newline must not
    // count as junk after games=1.
    const auto tally = ParseRefereeTally(
        "clicks=48 missed_bingos=1 wrong_clicks=2 seed=7 bingos=3 daubs=41 tokens=75 rounds=3 "
        "games=1\n");
    EXPECT_EQ(tally, Sample());
}

class BadRefereeLine : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRefereeLine, IsRejected) {
    EXPECT_FALSE(ParseRefereeTally(GetParam()).has_value()) << GetParam();
}

// Apart from the empty one, each line is Sample's line with a single defect, so a line that gets
// through points to the check that let it pass.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadRefereeLine,
    ::testing::Values("",
                      // a key missing
                      "games=1 rounds=3 tokens=75 daubs=41 bingos=3 wrong_clicks=2 clicks=48",
                      // not a number, an empty value, trailing junk, a word without '='
                      "games=x rounds=3 tokens=75 daubs=41 bingos=3 wrong_clicks=2 "
                      "missed_bingos=1 clicks=48",
                      "games= rounds=3 tokens=75 daubs=41 bingos=3 wrong_clicks=2 "
                      "missed_bingos=1 clicks=48",
                      "games=1 rounds=3x tokens=75 daubs=41 bingos=3 wrong_clicks=2 "
                      "missed_bingos=1 clicks=48",
                      "games=1 rounds=3 tokens=75 daubs=41 bingos=3 wrong_clicks=2 "
                      "missed_bingos=1 clicks=48 garbage"));

TEST(RefereeReport, TallyIsTheRefereesTruthAfterPlay) {
    VirtualClock clock;
    TableOptions options;
    options.seed = 5;
    options.roundsPerGame = 1;
    PracticeTable table(clock, options);
    // The table plays on every third step while the clock moves 500 each step, so moves lie 1500
    // apart. The limit of 20000 steps keeps a game that never ends from hanging the test.
    for (int step = 0; step < 20000 && table.GetReferee().Games() == 0; ++step) {
        if (step % 3 == 0) PlayOneStep(table);
        clock.Advance(500);
    }
    const Referee& referee = table.GetReferee();
    // Fails here if the loop ran out of steps before a game ended.
    ASSERT_EQ(referee.Games(), 1);
    const RefereeTally tally = RefereeTally::Of(referee);
    EXPECT_EQ(tally.games, 1);
    EXPECT_EQ(tally.rounds, referee.Rounds());
    EXPECT_EQ(tally.tokens, referee.TokensShown());
    EXPECT_EQ(tally.daubs, referee.Count(Verdict::Daub));
    // Without this, a game in which nothing was daubed would satisfy the comparisons with zero on
    // both sides.
    EXPECT_GT(tally.daubs, 0);
    EXPECT_EQ(tally.clicks, static_cast<int>(referee.Clicks().size()));
    EXPECT_EQ(tally.wrongClicks, referee.WrongClicks());
}

// The words scripts and people look for in the practice table's stderr.
TEST(RefereeReport, AWrongClickSaysWhereItFellAndWhatItHit) {
    EXPECT_EQ(DescribeWrongClick({{443, 324}, Screen::EndOfGame, Verdict::Stray}),
              "at 443,324 on the end-of-game screen: nothing to click");
    EXPECT_EQ(DescribeWrongClick({{80, 330}, Screen::Board, Verdict::UncalledCell}),
              "at 80,330 on the board screen: a number that has not been called");
}

// Only the wrong clicks are listed, each numbered among all the clicks as
// the practice table's stderr numbers them.
TEST(RefereeReport, WrongClicksAreListedByTheirPlaceAmongAllClicks) {
    Referee referee;
    // With no clicks recorded the result is an empty string, without a heading or a newline.
    EXPECT_EQ(DescribeWrongClicks(referee), "");
    // Right and wrong clicks alternate, so counting the wrong ones alone would give 1 and 2
    // instead of the expected 2 and 4.
    referee.RecordClick({80, 330}, Screen::Board, Verdict::Daub);
    referee.RecordClick({80, 400}, Screen::Board, Verdict::DaubedCell);
    referee.RecordClick({300, 500}, Screen::Board, Verdict::Bingo);
    referee.RecordClick({443, 324}, Screen::EndOfGame, Verdict::Stray);
    EXPECT_EQ(DescribeWrongClicks(referee),
              "wrong click 2 at 80,400 on the board screen: a cell already daubed\n"
              "wrong click 4 at 443,324 on the end-of-game screen: nothing to click\n");
}

class RefereeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the source line of the running test, which gives each test of
        // this fixture its own folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("referee_file_test_" +
                   std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        // A run that was cut short may have left files behind, and they would upset the count of
        // directory entries below.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(RefereeFile, ReplacedWholeAndLeavesNoPartialFile) {
    const auto path = folder_ / "referee.txt";
    RefereeTally first = Sample();
    ASSERT_TRUE(WriteRefereeFile(path, first));
    RefereeTally second = first;
    second.rounds = 4;
    ASSERT_TRUE(WriteRefereeFile(path, second));
    EXPECT_EQ(ReadRefereeFile(path), second);
    // One entry after two writes means that the second replaced the first and that no temporary
    // file stayed beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RefereeFile, MissingFolderOrFileFailsPlainly) {
    // Writing does not create a missing parent folder; it returns false.
    EXPECT_FALSE(WriteRefereeFile(folder_ / "no-such-folder" / "referee.txt", Sample()));
    EXPECT_FALSE(ReadRefereeFile(folder_ / "absent.txt").has_value());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(folder_ / "torn.txt") << "games=1 rounds=";
    EXPECT_FALSE(ReadRefereeFile(folder_ / "torn.txt").has_value());
}

}  // namespace
}  // namespace dw::practice
