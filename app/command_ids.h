// The ids by which the main window's controls, commands and timers are
// known, and the pictures that make each look of its buttons.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace dw {

// Controls of the main window.
inline constexpr int kBoardViewId = 1000;
inline constexpr int kStartButtonId = 1004;
inline constexpr int kShowHintButtonId = 1011;
inline constexpr int kPlayHintButtonId = 1012;
inline constexpr int kCollapseButtonId = 1013;

// Where each button sits on the expanded skin: the top-left corners of the
// skin's four wells (two rows of two), in skin pixels.
constexpr Point SkinButtonPlace(int buttonId) {
    switch (buttonId) {
        case kShowHintButtonId:
            return {11, 233};
        case kPlayHintButtonId:
            return {11, 269};
        case kStartButtonId:
            return {117, 233};
        case kCollapseButtonId:
            return {117, 269};
        default:
            return {};
    }
}

// Menu and window-menu commands.
inline constexpr unsigned kCommandAboutDaubwise = 16;
inline constexpr unsigned kCommandOptions = 32771;
inline constexpr unsigned kCommandRequestFeature = 32772;
inline constexpr unsigned kCommandWebsite = 32839;
inline constexpr unsigned kCommandInstructions = 32840;
inline constexpr unsigned kCommandBugReport = 32842;
inline constexpr unsigned kCommandAbout = 57664;
inline constexpr unsigned kCommandTeach = 32843;
// Rooms menu items are numbered from here in file order; commands above
// kLastRoomCommand are not taken as rooms.
inline constexpr unsigned kFirstRoomCommand = 50000;
inline constexpr unsigned kLastRoomCommand = 52000;

// The main window's timers.
inline constexpr int kTimerSupervise = 1000;
inline constexpr int kTimerClock = 2000;
inline constexpr int kTimerHintFollowUp = 3000;
inline constexpr int kTimerHintHide = 4001;
inline constexpr int kTimerMonitor = 4002;
inline constexpr int kTimerKeepFront = 5023;
inline constexpr int kTimerTeach = 6000;

inline constexpr unsigned kSuperviseIntervalMs = 200;
inline constexpr unsigned kClockIntervalMs = 1000;
inline constexpr unsigned kMonitorIntervalMs = 1500;
inline constexpr unsigned kKeepFrontIntervalMs = 5000;

// A button look: the caption (for accessibility; the label is in the
// pictures) and its pictures for the normal, hover, pressed and disabled
// states, as bitmap resource ids.
struct ButtonLook {
    std::string_view caption;
    std::array<int, 4> pictures;  // normal, hover, pressed, disabled

    friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

inline constexpr ButtonLook kShowHintLook{"Show Hint", {52, 50, 51, 53}};
inline constexpr ButtonLook kStartLook{"Start", {56, 54, 55, 57}};
inline constexpr ButtonLook kStopLook{"Stop", {70, 71, 72, 73}};
inline constexpr ButtonLook kPlayHintLook{"Play Hint", {66, 67, 68, 69}};
inline constexpr ButtonLook kCollapseLook{"Collapse", {60, 58, 59, 61}};
inline constexpr ButtonLook kExpandLook{"Expand", {64, 62, 63, 65}};

}  // namespace dw
