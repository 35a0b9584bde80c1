#include "app/user_pack_start.h"

#include "vision/debug_log.h"
#include "vision/user_template_pack.h"

namespace dw {

std::vector<int> LoadUserPackAtStart(const std::filesystem::path& settingsFolder) {
    DebugLog log(settingsFolder.empty() ? std::filesystem::path() : settingsFolder / kDebugLogName);
    return LoadUserPack(settingsFolder, log);
}

std::string UserPackSummary(std::size_t templateCount) {
    // Short enough for the status line's narrow right pane.
    if (templateCount == 0) return "No pack";
    return "Pack: " + std::to_string(templateCount);
}

}  // namespace dw
