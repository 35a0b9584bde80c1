#include "app/ticker/ticker_text.h"

#include <algorithm>

namespace dw {

void BuildText(const std::vector<TickerItem>& items, const std::vector<std::string>& keywords,
               int elapsedSeconds, std::time_t now, std::string& line) {
    bool first = true;
    for (const TickerItem& item : items) {
        if (std::find(keywords.begin(), keywords.end(), item.keyword) == keywords.end()) continue;
        if (now < item.start.ToTime() || now > item.end.ToTime()) continue;
        if (elapsedSeconds >= item.duration) continue;
        if (!first) line += kTickerSeparator;
        line += item.text;
        first = false;
    }
}

}  // namespace dw
