// The user's template pack at the start of every Daubwise program (the
// window and daubwise-cli alike), so that a pack cut or taught with one is
// the pack the other plays with.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace dw {

// Reads the pack below `settingsFolder` and installs it, before any board
// or locator loads its templates; files it skips go to the debug log there.
// Returns the ids the pack took. An empty folder (none known) installs no
// pack and writes nothing.
std::vector<int> LoadUserPackAtStart(const std::filesystem::path& settingsFolder);

// What the window shows of the pack it loaded: "Pack: N" (the templates
// taken from the user's pack), or "No pack" when it is empty.
std::string UserPackSummary(std::size_t templateCount);

}  // namespace dw
