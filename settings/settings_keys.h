// Names and defaults of the settings file's sections and of the keys that
// are not program options (those are in settings/program_options.h).
#pragma once

#include <limits>
#include <string_view>

namespace dw {

inline constexpr std::string_view kOptionsSection = "OPTIONS";
inline constexpr std::string_view kWindowSection = "WINDOW";
// Game rooms for the Rooms menu, one "caption=address" line each; only read.
inline constexpr std::string_view kRoomsSection = "PogoRooms";

// In "WINDOW": 1 the main window shows its board panel, 0 it is collapsed.
inline constexpr std::string_view kExpandedKey = "EXPANDED";
inline constexpr int kDefaultExpanded = 1;
// In "WINDOW": the top-left corner of the window's frame on the screen
// when it was last closed; the window opens there when no place is given.
inline constexpr std::string_view kWindowLeftKey = "LEFT";
inline constexpr std::string_view kWindowTopKey = "TOP";
// Read back when a key is missing: no place kept yet.
inline constexpr int kNoWindowPlace = std::numeric_limits<int>::min();

// In "OPTIONS": milliseconds per step of the play-speed slider. Only read
// (never written); 0 or less cannot divide the play speed, see its users.
inline constexpr std::string_view kPlaySpeedMinKey = "PlaySpeedMin";
inline constexpr int kDefaultPlaySpeedMin = 500;

}  // namespace dw
