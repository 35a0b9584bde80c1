// Which ticker messages are due, joined into the one line the strip shows.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/ticker/ticker_file.h"

namespace dw {

// The separator between two messages, and between the end of a scrolling
// line and its start.
inline constexpr std::string_view kTickerSeparator = " ... ";

// The keywords of the entries this program shows.
inline const std::vector<std::string> kTickerKeywords{"ALL", "RAZURERIDORU", "CASINO", "POGO"};

// Why the strip stays away, as the window reports it.
inline constexpr std::string_view kTickerDownloadFailedText = "Failed to download ticker file";
inline constexpr std::string_view kTickerFileEmptyText = "Ticker file is empty";

// Appends to `line`, in list order, the text of every item that is due: its
// keyword equals one of `keywords` (exactly, case included), `now` lies
// between its start and its end (both included, whole seconds) and
// `elapsedSeconds` is below its duration. Texts are joined by
// kTickerSeparator.
void BuildText(const std::vector<TickerItem>& items, const std::vector<std::string>& keywords,
               int elapsedSeconds, std::time_t now, std::string& line);

}  // namespace dw
