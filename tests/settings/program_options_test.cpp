/*
 * Checks how the program's options travel to and from the [OPTIONS] section of the settings file.
 * The fixture gives each test a private folder, a path where no file exists yet and a config_
 * bound to it. Tests write or read the raw file beside Load and Save, so each direction is checked
 * against plain text before the two are checked together. Save must keep whatever else the file
 * holds, and must write either all its keys or nothing.
 */
#include "settings/program_options.h"

#include <gtest/gtest.h>

#include "settings/settings_keys.h"
#include "test_files.h"

namespace dw {
namespace {

using settings_testing::FolderListing;
using settings_testing::ReadFile;
using settings_testing::WriteFile;

using ProgramOptionsTest = settings_testing::SettingsFileTest;

// The defaults and the write order together: what a new file holds after the
// first OK in Program Options.
TEST_F(ProgramOptionsTest, SavingDefaultsToANewFileWritesTheFifteenKeysInOrder) {
    ProgramOptions options;
    options.nPredict = 42;  // any value to see it written
    // Set by hand like nPredict; the other thirteen values in the expected text are the defaults.
    options.PlayTime = 3;
    ASSERT_TRUE(options.Save(config_));
    EXPECT_EQ(ReadFile(file_),
              "[OPTIONS]\n"
              "nPredict=42\n"
              "bTreasureChests=0\n"
              "bUsePowerups=1\n"
              "bOnlyScore1000=0\n"
              "bSaveGoldCards=0\n"
              "AlwaysOnTop=1\n"
              "AlwaysHint=1\n"
              "MinimizeToTray=0\n"
              "AlwaysPlayAgain=1\n"
              "PlayTime=3\n"
              "PlaySoundStartup2=0\n"
              "SoundFile=Quenlow.wav\n"
              "PlaySpeed=1000\n"
              "WildBingosOnly=0\n"
              "UseWildCard=1\n");
}

TEST_F(ProgramOptionsTest, LoadingWithoutAFileGivesTheDefaultsAndCreatesNothing) {
    ProgramOptions options;
    // The fields start away from their defaults, so a Load that merely skipped missing keys would
    // leave 9 or "other.wav" behind and fail.
    options.nPredict = 9;
    options.AlwaysHint = 0;
    options.SoundFile = "other.wav";
    options.PlaySpeed = 3000;
    options.Load(config_);
    EXPECT_EQ(options, ProgramOptions{});
    EXPECT_TRUE(FolderListing(folder_.Path()).empty());
}

// Each key lands in its own field: a file with a distinct value per key.
TEST_F(ProgramOptionsTest, LoadReadsEveryKeyIntoItsField) {
    struct Field {
        const char* key;
        // A pointer to member lets one loop match each key with its field. SoundFile is a string
        // and does not fit, so it is checked separately.
        int ProgramOptions::*member;
    };
    const Field fields[] = {
        {"nPredict", &ProgramOptions::nPredict},
        {"bUsePowerups", &ProgramOptions::bUsePowerups},
        {"bOnlyScore1000", &ProgramOptions::bOnlyScore1000},
        {"bTreasureChests", &ProgramOptions::bTreasureChests},
        {"bSaveGoldCards", &ProgramOptions::bSaveGoldCards},
        {"AlwaysOnTop", &ProgramOptions::AlwaysOnTop},
        {"AlwaysHint", &ProgramOptions::AlwaysHint},
        {"MinimizeToTray", &ProgramOptions::MinimizeToTray},
        {"AlwaysPlayAgain", &ProgramOptions::AlwaysPlayAgain},
        {"PlayTime", &ProgramOptions::PlayTime},
        {"PlaySoundStartup2", &ProgramOptions::PlaySoundStartup2},
        {"PlaySpeed", &ProgramOptions::PlaySpeed},
        {"WildBingosOnly", &ProgramOptions::WildBingosOnly},
        {"UseWildCard", &ProgramOptions::UseWildCard},
    };
    std::string text = "[options]\r\nsoundfile = C:/sounds/my ding.wav\r\n";
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Values run from nPredict=100 to UseWildCard=113, so two swapped fields show up. The
        // flags must keep such numbers too: bUsePowerups loads as 101 and is not reduced to 1.
        text += std::string(fields[i].key) + "=" + std::to_string(100 + i) + "\r\n";
    }
    WriteFile(file_, text);

    ProgramOptions options;
    options.Load(config_);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(options.*fields[i].member, static_cast<int>(100 + i)) << fields[i].key;
    }
    EXPECT_EQ(options.SoundFile, "C:/sounds/my ding.wav");
}

TEST_F(ProgramOptionsTest, LoadTakesValuesAsTheyStandAndSaveKeepsTheRestOfTheFile) {
    const std::string handEdited =
        "; tuned by hand\n"
        "[OPTIONS]\n"
        "nPredict=7\n"
        "PlaySpeed=150\n"
        "PlayTime=12\n"
        "PlaySpeedMin=300\n"
        "\n"
        "[PogoRooms]\n"
        "Lobby=https://pogo.example/?a=b\n";
    WriteFile(file_, handEdited);

    ProgramOptions options;
    options.Load(config_);
    EXPECT_EQ(options.nPredict, 7);
    // Load neither rounds nor clamps: 150 stays although it is smaller than the step of 300 in the
    // same file.
    EXPECT_EQ(options.PlaySpeed, 150);
    EXPECT_EQ(options.PlayTime, 12);
    // Loading must not write back, not even to add the keys that are missing.
    EXPECT_EQ(ReadFile(file_), handEdited);

    options.AlwaysOnTop = 0;
    ASSERT_TRUE(options.Save(config_));
    const std::string saved = ReadFile(file_);
    // Keys already present stay on their own lines, so PlaySpeed remains ahead of PlayTime, unlike
    // in a new file. bTreasureChests is the first key in write order that the file lacks, so the
    // text before it is the old section unchanged.
    EXPECT_EQ(saved.substr(0, saved.find("bTreasureChests")),
              "; tuned by hand\n[OPTIONS]\nnPredict=7\nPlaySpeed=150\nPlayTime=12\n"
              "PlaySpeedMin=300\n");
    EXPECT_NE(saved.find("AlwaysOnTop=0\n"), std::string::npos);
    EXPECT_TRUE(saved.ends_with("UseWildCard=1\n\n[PogoRooms]\nLobby=https://pogo.example/?a=b\n"));
    // Save has no field for this key; had it been dropped, the default would come back in place of
    // 300.
    EXPECT_EQ(config_.ReadInt(kOptionsSection, kPlaySpeedMinKey, kDefaultPlaySpeedMin), 300);
}

TEST_F(ProgramOptionsTest, SaveThenLoadGivesTheSameOptions) {
    ProgramOptions options;
    options.nPredict = -5;
    options.bUsePowerups = 0;
    options.bOnlyScore1000 = 1;
    options.bTreasureChests = 1;
    options.bSaveGoldCards = 1;
    options.AlwaysOnTop = 0;
    options.AlwaysHint = 0;
    options.MinimizeToTray = 1;
    options.AlwaysPlayAgain = 0;
    options.PlayTime = 6;
    options.PlaySoundStartup2 = 1;
    // Holds "=", ";", "#" and blanks, which must survive: only the first "=" on the line splits
    // it, and comment marks count only at its start.
    options.SoundFile = "sounds/a = b; #1.wav";
    options.PlaySpeed = 4500;
    options.WildBingosOnly = 1;
    options.UseWildCard = 0;
    ASSERT_TRUE(options.Save(config_));

    // Starts from the defaults, which the flags saved above all differ from, so a flag lost on
    // either way would show.
    ProgramOptions loaded;
    loaded.Load(config_);
    EXPECT_EQ(loaded, options);
}

TEST_F(ProgramOptionsTest, AFailedSaveLeavesTheFileAsItWas) {
    const std::string old = "[OPTIONS]\nPlaySpeed=2000\n";
    WriteFile(file_, old);
    ProgramOptions options;
    // The newline makes this value unwritable. SoundFile is twelfth in the write order, so eleven
    // keys come before it, and none of them may reach the file. The file's 2000 also differs from
    // the default PlaySpeed of 1000, so writing past the refusal would show as well.
    options.SoundFile = "line\nbreak.wav";
    EXPECT_FALSE(options.Save(config_));
    EXPECT_EQ(ReadFile(file_), old);
}

}  // namespace
}  // namespace dw
