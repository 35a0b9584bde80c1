// Texts the main window shows of its own, beside the engine's status texts.
#pragma once

#include <string_view>

namespace dw {

// The one, disabled, entry of an empty Rooms menu.
inline constexpr std::string_view kNoRoomsText =
    "No rooms yet: add name=address lines under [PogoRooms] in RazurerIdoru.ini";
// Starts the status line when a page could not be opened; the address or
// file follows, so that the user can open it by hand.
inline constexpr std::string_view kNotOpenedText = "Could not open ";
// The status line while the learner watches the game; short enough for
// the status pane (the teaching panel says what to do).
inline constexpr std::string_view kTeachingText = "Teaching...";

}  // namespace dw
