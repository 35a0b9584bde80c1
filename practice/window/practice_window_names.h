// What the practice window is called and how its page is laid out, the same
// for the Qt window and the Win32 one, so that the assistant's window
// discovery meets the same window on every desktop.
#pragma once

namespace dw::practice {

inline constexpr const char* kPracticeWindowTitle = "Fortune Bingo - Practice Table";
// The window class (on X11 the class part of WM_CLASS, and the application
// name). It must stay off the discovery's exclusion list, which holds the
// assistant's own name.
inline constexpr const char* kPracticeWindowClass = "FortuneBingoPractice";
inline constexpr const char* kPracticeWindowInstance = "fortune-bingo-practice";
// Page space around the game picture.
inline constexpr int kGameMargin = 24;
// How often the picture follows the game's clock.
inline constexpr int kFrameIntervalMs = 40;

}  // namespace dw::practice
