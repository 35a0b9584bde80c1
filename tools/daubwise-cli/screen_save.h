// The screenshot command: the whole screen as Daubwise sees it, saved as a
// PNG file (on Wayland, the monitor the screen cast shows).
#pragma once

#include <filesystem>
#include <ostream>

#include "platform/platform.h"

namespace dw::cli {

// Copies the whole screen and writes it to `file`; returns the exit code,
// 1 with a one-line reason on `err` when nothing could be copied or written.
int SaveScreen(Platform& platform, const std::filesystem::path& file, std::ostream& err);

}  // namespace dw::cli
