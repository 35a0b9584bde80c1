// The news ticker's file: plain text from the maker's web server, five
// non-empty lines per entry (start, end, duration in seconds, keyword,
// message). Nothing in it is ever interpreted beyond these five readings.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// A local calendar date and time with seconds 0, as written in the file.
struct TickerTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    // The moment this names, taken as local standard time (no daylight-saving
    // shift), or -1 when the calendar cannot place it: any field outside
    // years 1900 to 9999, months 1 to 12, days 1 to 31, hours 0 to 23 or
    // minutes 0 to 59 (a day past its month's end moves on into the next).
    std::time_t ToTime() const;

    friend bool operator==(const TickerTime&, const TickerTime&) = default;
};

struct TickerItem {
    TickerTime start;
    TickerTime end;
    // Seconds from the ticker's start during which the message is shown.
    int duration = 0;
    std::string keyword;
    std::string text;

    friend bool operator==(const TickerItem&, const TickerItem&) = default;
};

// Empties `items` and fills it from `fileText`: the text up to its first zero
// byte, cut into lines at every CR and LF, empty lines skipped, each group of
// five lines one item. A group the file ends before its fifth line adds
// nothing. A date line with neither a space nor a "-" stops the reading at
// once and returns false; the items completed before it stay.
bool ParseTickerFile(std::string_view fileText, std::vector<TickerItem>& items);

// One date line: "month/day/year hour:minute", an optional "AM"/"PM" marker.
// Returns false when the line has neither a space nor a "-" between date and
// time. Parts that do not match their pattern stay 0.
bool ReadTickerDateLine(std::string_view line, TickerTime& time);

}  // namespace dw
