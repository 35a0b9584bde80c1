/*
 * Filters the ticker's items by keyword, dates and elapsed time, and appends the texts that pass
 * to the caller's line.
 */
#include "app/ticker/ticker_text.h"

#include <algorithm>

namespace dw {

void BuildText(const std::vector<TickerItem>& items, const std::vector<std::string>& keywords,
               int elapsedSeconds, std::time_t now, std::string& line) {
    // Tracks this call's own texts, so whatever `line` already holds gets no separator after it.
    bool first = true;
    for (const TickerItem& item : items) {
        if (std::find(keywords.begin(), keywords.end(), item.keyword) == keywords.end()) continue;
        // An item whose dates the calendar cannot place is never due.
        const std::time_t start = item.start.ToTime();
        const std::time_t end = item.end.ToTime();
        if (start == -1 || end == -1 || now < start || now > end) continue;
        // A duration of 30 shows during seconds 0 to 29.
        if (elapsedSeconds >= item.duration) continue;
        if (!first) line += kTickerSeparator;
        line += item.text;
        first = false;
    }
}

}  // namespace dw
