#include "app/user_pack_start.h"

#include "vision/debug_log.h"
#include "vision/user_template_pack.h"

namespace dw {

std::vector<int> LoadUserPackAtStart(const std::filesystem::path& settingsFolder) {
    DebugLog log(settingsFolder.empty() ? std::filesystem::path() : settingsFolder / kDebugLogName);
    return LoadUserPack(settingsFolder, log);
}

std::string UserPackSummary(std::size_t templateCount) {
    if (templateCount == 0) return "compiled-in templates";
    return std::to_string(templateCount) +
           (templateCount == 1 ? " template from your pack" : " templates from your pack");
}

}  // namespace dw
