// The rules of the Program Options dialog that need no screen: the play-speed
// slider and its label, the Default button's values, and which controls are
// enabled. The dialog itself (ui/options) only moves values between these
// rules and its controls.
#pragma once

#include <string>

#include "settings/config_file.h"
#include "settings/program_options.h"

namespace dw {

// The play-speed slider runs from one step ("fast") to ten ("slow").
inline constexpr int kPlaySpeedSliderMin = 1;
inline constexpr int kPlaySpeedSliderMax = 10;

// The items of the play-time list; the index is the stored PlayTime.
inline constexpr const char* kPlayTimeItems[] = {"never stop", "1 hour",   "2 hours", "4 hours",
                                                 "8 hours",    "16 hours", "24 hours"};

// Milliseconds per slider step: PlaySpeedMin from the settings file, read
// afresh at each use. A value of 0 or less cannot divide the play speed and
// is taken as the default step.
int ReadPlaySpeedStep(const CConfig& config);

// The slider position for a play speed: whole steps, the remainder dropped.
// The slider control itself clamps it to its range; the label shows it as is.
int PlaySpeedToSliderPosition(int playSpeed, int step);
int SliderPositionToPlaySpeed(int position, int step);

// The text of the "Play Speed" group box for a slider position.
std::string PlaySpeedLabel(int position);

// What the Default button gives: the defaults of every option except
// nPredict, which keeps its value.
ProgramOptions DefaultOptionsKeepingPrediction(const ProgramOptions& current);

// The play-time list follows "Always play again"; the sound file, Test and
// Browse follow "Play sound on startup".
inline bool PlayTimeListEnabled(const ProgramOptions& options) {
    return options.AlwaysPlayAgain != 0;
}
inline bool SoundControlsEnabled(const ProgramOptions& options) {
    return options.PlaySoundStartup2 != 0;
}

}  // namespace dw
