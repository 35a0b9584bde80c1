// The project's addresses, kept here and nowhere else: the Help menu, the
// About box, the news ticker and the user guide's links come from this list.
#pragma once

#include <string_view>

namespace dw {

inline constexpr std::string_view kWebsiteUrl = "https://daubwise.org/";
inline constexpr std::string_view kBugReportUrl = "https://daubwise.org/bugs";
inline constexpr std::string_view kFeatureRequestUrl = "https://daubwise.org/ideas";
// Help > Instructions when no user guide is installed.
inline constexpr std::string_view kInstructionsUrl = "https://daubwise.org/instructions.php";
inline constexpr std::string_view kContactUrl = "https://daubwise.org/contact-support.php";
// How the About box names the web site and the support mail.
inline constexpr std::string_view kWebsiteText = "daubwise.org";
inline constexpr std::string_view kSupportMail = "help@daubwise.org";
// The news ticker's file on the web server.
inline constexpr std::string_view kTickerUrl = "https://daubwise.org/tickertext/ticker.txt";
// The user guide installed beside the program (and found in the source tree
// from a build).
inline constexpr std::string_view kUserGuideFileName = "daubwise-guide.html";

}  // namespace dw
