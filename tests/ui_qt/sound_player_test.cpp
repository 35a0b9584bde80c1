#include "ui/sound/sound_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <fstream>

#include "qt_suite.h"
#include "tests/settings/test_files.h"

namespace dw {
namespace {

using settings_testing::ReadFile;
using settings_testing::TempFolder;
using settings_testing::WriteFile;

using SoundPlayerTest = ui_testing::QtSuite;

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

// The shipped chime is a short PCM WAV that any player takes.
TEST_F(SoundPlayerTest, TheStartupChimeIsAShortPcmWav) {
    const std::string wav = ReadFile(DAUBWISE_STARTUP_SOUND_FILE);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav[20], 1);  // PCM
    const std::uint32_t byteRate = Le32(wav, 28);
    EXPECT_EQ(wav.substr(36, 4), "data");
    const double seconds = static_cast<double>(Le32(wav, 40)) / byteRate;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 2.0);
}

TEST_F(SoundPlayerTest, AMissingFileOrAnEmptyNamePlaysNothing) {
    TempFolder folder;
    SoundPlayer player;
    EXPECT_FALSE(player.Play(folder / "missing.wav"));
    EXPECT_FALSE(player.Play(folder.Path()));  // a folder is no sound
    EXPECT_FALSE(player.PlaySettingsFile(""));
    EXPECT_EQ(player.Current(), nullptr);
}

// A broken file, and the real chime, return at once and never crash or
// hang the event loop, with an audio output or without one.
TEST_F(SoundPlayerTest, PlayingReturnsAtOnceAndTheLoopGoesOn) {
    TempFolder folder;
    const std::filesystem::path broken = folder / "broken.wav";
    WriteFile(broken, "RIFF\x10\0\0\0WAVEjunk that is not a sound");
    SoundPlayer player;
    for (const std::filesystem::path& file :
         {broken, std::filesystem::path(DAUBWISE_STARTUP_SOUND_FILE)}) {
        player.Play(file);
        QElapsedTimer running;
        running.start();
        int turns = 0;
        while (running.elapsed() < 300) {
            QTest::qWait(10);
            ++turns;
        }
        EXPECT_GT(turns, 5) << file;
        if (player.Current() != nullptr && file == broken) {
            EXPECT_NE(player.Current()->status(), QSoundEffect::Ready);
        }
    }
}

}  // namespace
}  // namespace dw
