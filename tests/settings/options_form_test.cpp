/*
 * Checks the conversions behind the options form: play speed to slider position and back, the
 * slider's label, the reset to defaults and the rules that enable controls. Only the slider step
 * comes from the settings file; the other functions work on values passed in. A speed goes through
 * position and clamp before it becomes a speed again, so it may come back changed.
 */
#include "settings/options_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/settings_keys.h"
#include "test_files.h"

namespace dw {
namespace {

using settings_testing::WriteFile;
using OptionsFormTest = settings_testing::SettingsFileTest;

TEST_F(OptionsFormTest, TheSliderStepIsPlaySpeedMinFromTheFile) {
    EXPECT_EQ(ReadPlaySpeedStep(config_), 500);  // no file
    WriteFile(file_, "[OPTIONS]\nPlaySpeedMin=300\n");
    // The same config_ has already answered 500, so a value remembered from the first read would
    // fail here.
    EXPECT_EQ(ReadPlaySpeedStep(config_), 300);
    // A step that cannot divide the play speed is taken as the default one.
    for (const char* value : {"0", "-20"}) {
        WriteFile(file_, std::string("[OPTIONS]\nPlaySpeedMin=") + value + "\n");
        EXPECT_EQ(ReadPlaySpeedStep(config_), 500) << value;
    }
}

struct SliderCase {
    int playSpeed;
    int step;
    // The position before the control limits it: 9000 with step 500 gives 18, which the clamp cuts
    // to 10, and 10 * 500 is the 5000 in speedAfterOk.
    int position;
    int speedAfterOk;
};

class SliderTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, PositionAndSpeedAfterOk) {
    const SliderCase& c = GetParam();
    const int position = PlaySpeedToSliderPosition(c.playSpeed, c.step);
    EXPECT_EQ(position, c.position);
    // The slider control keeps the position within its range; OK reads it back.
    const int shown = std::clamp(position, kPlaySpeedSliderMin, kPlaySpeedSliderMax);
    // At the low end, 200 / 500 gives position 0; the clamp lifts it to 1, so the speed becomes
    // one full step, 500, and never 0.
    EXPECT_EQ(SliderPositionToPlaySpeed(shown, c.step), c.speedAfterOk);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderTest,
                         testing::Values(SliderCase{1000, 500, 2, 1000},
                                         SliderCase{1200, 500, 2, 1000},   // remainder dropped
                                         SliderCase{9000, 500, 18, 5000},  // beyond ten steps
                                         SliderCase{1000, 300, 3, 900},
                                         SliderCase{200, 500, 0, 500}),
                         [](const testing::TestParamInfo<SliderCase>& param) {
                             // GoogleTest needs unique case names, and the speed alone would
                             // clash: 1000 occurs with steps 500 and 300.
                             return "Speed" + std::to_string(param.param.playSpeed) + "Step" +
                                    std::to_string(param.param.step);
                         });

TEST(PlaySpeedLabel, HasSixSpacesBeforeTheNumber) {
    EXPECT_EQ(PlaySpeedLabel(2), "Play Speed      2");
    // The gap is fixed and not padded to a width, and a position beyond the slider's range is
    // printed unclamped.
    EXPECT_EQ(PlaySpeedLabel(18), "Play Speed      18");
}

TEST(DefaultOptions, ResetEverythingButPrediction) {
    ProgramOptions edited;
    edited.nPredict = 7;
    // The flags are set opposite to their defaults, so one that the reset forgets makes the final
    // comparison fail.
    edited.bUsePowerups = 0;
    edited.bOnlyScore1000 = 1;
    edited.bTreasureChests = 1;
    edited.bSaveGoldCards = 1;
    edited.AlwaysOnTop = 0;
    edited.AlwaysHint = 0;
    edited.MinimizeToTray = 1;
    edited.AlwaysPlayAgain = 0;
    edited.PlayTime = 5;
    edited.PlaySoundStartup2 = 1;
    edited.SoundFile = "/tmp/other.wav";
    edited.PlaySpeed = 4500;
    edited.WildBingosOnly = 1;
    edited.UseWildCard = 0;
    ProgramOptions expected;
    expected.nPredict = 7;
    EXPECT_EQ(DefaultOptionsKeepingPrediction(edited), expected);
}

TEST(EnablingRules, FollowTheirCheckBoxes) {
    ProgramOptions options;
    options.AlwaysPlayAgain = 0;
    options.PlaySoundStartup2 = 2;  // any non-zero value is on
    EXPECT_FALSE(PlayTimeListEnabled(options));
    EXPECT_TRUE(SoundControlsEnabled(options));
    // A negative value counts as on too, so the rule is a test against zero. The two fields always
    // hold opposite states here, which exposes a rule that reads the wrong one.
    options.AlwaysPlayAgain = -1;
    options.PlaySoundStartup2 = 0;
    EXPECT_TRUE(PlayTimeListEnabled(options));
    EXPECT_FALSE(SoundControlsEnabled(options));
}

}  // namespace
}  // namespace dw
