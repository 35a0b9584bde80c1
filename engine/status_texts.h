// The engine's status-line texts, exactly as the user sees them. The main
// window copies the board's status text into its status line; which text
// shows when is decided by the code that reads the game.
#pragma once

#include <string_view>

namespace dw {

inline constexpr std::string_view kStatusGameNotFound = "Game Not Found";
// The leading space is part of the text: the status line shows it that way.
inline constexpr std::string_view kStatusWaiting = " Waiting";
inline constexpr std::string_view kStatusPlaying = "Playing";
inline constexpr std::string_view kStatusMonitoring = "Monitoring game";
// Shown while a dialog, an interlude or an end screen is being handled.
inline constexpr std::string_view kStatusMonitoringBusy = "Monitoring game...";
inline constexpr std::string_view kStatusUnsupportedColourDepth = "256 color mode is not supported";
// The game is seen drawn larger or smaller than 1:1 (browser zoom, display
// scaling), which no template matches.
inline constexpr std::string_view kStatusScaledGame =
    "Game is scaled: set zoom and display scaling to 100%";

}  // namespace dw
