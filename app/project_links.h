// The project's addresses, kept here and nowhere else: the Help menu and the
// user guide's links come from this list.
#pragma once

#include <string_view>

namespace dw {

inline constexpr std::string_view kWebsiteUrl = "https://daubwise.org/";
inline constexpr std::string_view kBugReportUrl = "https://daubwise.org/bugs";
inline constexpr std::string_view kFeatureRequestUrl = "https://daubwise.org/ideas";
// The user guide installed beside the program (and found in the source tree
// from a build).
inline constexpr std::string_view kUserGuideFileName = "daubwise-guide.html";

}  // namespace dw
