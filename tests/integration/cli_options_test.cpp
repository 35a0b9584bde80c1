/*
 * Feeds argument lists, without the program's name, to ParseOptions and checks what comes back. An
 * accepted list yields a result that tests as true and holds the fields read here; a refused one
 * yields a false result and a reason in the error string. The accepted cases go through several
 * commands and look at both given values and defaults. The refused cases sit in one table and
 * share a single loop.
 */
#include "tools/daubwise-cli/cli_options.h"

#include <gtest/gtest.h>

namespace dw::cli {
namespace {

// Games and play speed are given values other than their defaults of 1 and 1000, so a parser that
// dropped either option would be caught.
TEST(CliOptions, ValidCommandLinesAreRead) {
    std::string error;
    const auto play = ParseOptions({"play", "--desktop", "virtual", "--games", "10", "--cards", "6",
                                    "--seed", "42", "--play-speed", "600"},
                                   error);
    // ASSERT stops the test here, because the lines below dereference the result; the streamed
    // error shows why the list was refused.
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(play->command, Command::Play);
    EXPECT_EQ(play->desktop, Desktop::Virtual);
    EXPECT_EQ(play->games, 10);
    EXPECT_EQ(play->cards, 6);
    EXPECT_EQ(play->seed, 42u);
    EXPECT_EQ(play->playSpeedMs, 600);

    const auto read = ParseOptions({"read", "--desktop", "x11"}, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->command, Command::Read);
    EXPECT_EQ(read->desktop, Desktop::X11);
    EXPECT_EQ(read->playSpeedMs, 1000);  // the default speed
    EXPECT_EQ(read->games, 1);

    const auto windows = ParseOptions({"play", "--desktop", "win32", "--referee", "R"}, error);
    ASSERT_TRUE(windows) << error;
    EXPECT_EQ(windows->desktop, Desktop::Win32);
    EXPECT_EQ(windows->refereeFile, "R");
}

// Shots may stand anywhere among the options and keep their order: a.png follows the value of
// --screen, b.bmp the value of --labels. --report takes no value, so the --pack after it must
// still be read as an option and get "p" as its folder.
TEST(CliOptions, CutTakesShotsAndItsOwnOptions) {
    std::string error;
    const auto cut = ParseOptions({"cut", "--screen", "board-6", "a.png", "--origin", "143,97",
                                   "--labels", "l.txt", "b.bmp", "--report", "--pack", "p"},
                                  error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->command, Command::Cut);
    EXPECT_EQ(cut->shots, (std::vector<std::string>{"a.png", "b.bmp"}));
    EXPECT_EQ(cut->screenKind, "board-6");
    // The origin is optional within the result, so its presence is asserted before it is
    // dereferenced. "143,97" is read as x 143 and y 97.
    ASSERT_TRUE(cut->origin);
    EXPECT_EQ(*cut->origin, (Point{143, 97}));
    EXPECT_EQ(cut->labelsFile, "l.txt");
    EXPECT_EQ(cut->packFolder, "p");
    EXPECT_TRUE(cut->report);

    const auto status = ParseOptions({"pack-status", "--settings-folder", "/tmp/s"}, error);
    ASSERT_TRUE(status) << error;
    EXPECT_EQ(status->command, Command::PackStatus);
    EXPECT_EQ(status->settingsFolder, "/tmp/s");

    const auto wayland =
        ParseOptions({"read", "--desktop", "wayland", "--wayland-session", "mutter"}, error);
    ASSERT_TRUE(wayland) << error;
    EXPECT_EQ(wayland->desktop, Desktop::Wayland);
    EXPECT_EQ(wayland->waylandSession, "mutter");

    const auto alt = ParseOptions({"play", "--desktop", "virtual", "--theme", "alt"}, error);
    ASSERT_TRUE(alt) << error;
    EXPECT_EQ(alt->theme, practice::Theme::Alt);

    // The picture's file name is a bare argument too, here placed between the value of --desktop
    // and the next option.
    const auto shot = ParseOptions(
        {"screenshot", "--desktop", "wayland", "screen.png", "--wayland-session", "mutter"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->command, Command::Screenshot);
    EXPECT_EQ(shot->screenshotFile, "screen.png");
    EXPECT_EQ(shot->waylandSession, "mutter");
    const auto paused =
        ParseOptions({"play", "--desktop", "virtual", "--open-on", "ok-dialog"}, error);
    ASSERT_TRUE(paused) << error;
    EXPECT_EQ(paused->openOn, "ok-dialog");
}

// The rows stay close to lines accepted above, so that the refusal can be pinned on one detail:
// the session "mutter" passes but "kwin" does not, and a play speed of 600 passes but 100 does
// not. Some options are good for one command and refused for another, as --origin is for cut and
// play.
TEST(CliOptions, BadCommandLinesAreRefusedWithTheReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"dance", "--desktop", "virtual"},
        {"play"},  // no desktop
        {"play", "--desktop", "wayland", "--wayland-session", "kwin"},
        {"play", "--desktop", "weston"},
        {"play", "--desktop", "virtual", "--cards", "2"},
        {"play", "--desktop", "virtual", "--games", "0"},
        {"play", "--desktop", "virtual", "--games", "ten"},
        {"play", "--desktop", "virtual", "--play-speed", "100"},  // below the least speed
        {"play", "--desktop", "virtual", "--seed"},               // no value
        {"play", "--desktop", "virtual", "--colour", "red"},
        {"play", "--desktop", "virtual", "--theme", "dark"},
        {"play", "--desktop", "virtual", "--open-on", "loading"},
        {"read", "--desktop", "virtual", "--open-on", "ok-dialog"},  // play's option only
        {"play", "--desktop", "virtual", "--origin", "1,2"},         // cut's option only
        {"cut", "shot.png"},                                         // no screen kind
        {"cut", "--screen", "board-3", "--origin", "12", "shot.png"},
        {"cut", "--screen", "board-3", "--origin", "-1,5", "shot.png"},
        {"screenshot", "--desktop", "x11"},  // no file
        {"screenshot", "--desktop", "x11", "a.png", "b.png"},
        {"screenshot", "--desktop", "virtual", "a.png"},  // no screen to copy
        {"screenshot", "a.png"},                          // no desktop
        {"read", "--desktop", "x11", "a.png"},            // screenshot's file only
    };
    // EXPECT lets the loop carry on, so one run shows each row that was wrongly accepted. The
    // error string is made anew per row, or a reason left by an earlier row would hide a missing
    // one. A row must not be empty, since back() names it in the message; rows that end alike,
    // such as those ending in "shot.png", get the same name.
    for (const auto& arguments : bad) {
        std::string error;
        EXPECT_FALSE(ParseOptions(arguments, error)) << arguments.back();
        EXPECT_FALSE(error.empty()) << arguments.back();
    }
}

}  // namespace
}  // namespace dw::cli
