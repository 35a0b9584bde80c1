#include "app/ticker/ticker_file.h"

#include <charconv>
#include <cstdio>

namespace dw {
namespace {

// "%d" as the C library reads it: blanks, an optional sign, digits. Returns
// the position after the number, or npos when there is none (then `value`
// keeps what it had).
std::size_t ReadInt(std::string_view text, std::size_t at, int& value) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long parsed = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), parsed);
    if (error != std::errc() || parsed > 2147483648LL) return std::string_view::npos;
    parsed = negative ? -parsed : parsed;
    if (parsed > 2147483647LL) return std::string_view::npos;
    value = static_cast<int>(parsed);
    return static_cast<std::size_t>(end - text.data());
}

// Reads "<int><separator><int>...": as many numbers as match, in order.
void ReadSeparated(std::string_view text, std::size_t at, char separator,
                   std::initializer_list<int*> values) {
    bool first = true;
    for (int* value : values) {
        if (!first) {
            if (at >= text.size() || text[at] != separator) return;
            ++at;
        }
        first = false;
        at = ReadInt(text, at, *value);
        if (at == std::string_view::npos) return;
    }
}

// Fields the calendar can place. The file may hold any int in any field;
// checked first, no arithmetic below can overflow, and the C library gets
// no dates it would have to wrap.
bool InCalendarRange(const TickerTime& time) {
    return time.year >= 1900 && time.year <= 9999 && time.month >= 1 && time.month <= 12 &&
           time.day >= 1 && time.day <= 31 && time.hour >= 0 && time.hour <= 23 &&
           time.minute >= 0 && time.minute <= 59;
}

}  // namespace

std::time_t TickerTime::ToTime() const {
    if (!InCalendarRange(*this)) return -1;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = 0;
    fields.tm_isdst = 0;  // standard time: the file knows no daylight saving
    return std::mktime(&fields);
}

bool ReadTickerDateLine(std::string_view line, TickerTime& time) {
    time = TickerTime{};
    ReadSeparated(line, 0, '/', {&time.month, &time.day, &time.year});

    std::size_t at = line.find(' ');
    if (at == std::string_view::npos) at = line.find('-');
    if (at == std::string_view::npos) return false;
    while (at < line.size() && (line[at] == ' ' || line[at] == '-')) ++at;
    ReadSeparated(line, at, ':', {&time.hour, &time.minute});

    // A 12-hour clock: "12:xx AM" is just after midnight and "12:xx PM"
    // just after noon, so only 1 to 11 PM move on by twelve hours.
    const std::size_t marker = line.find('M', at);
    if (marker != std::string_view::npos && marker > 0) {
        const char half = line[marker - 1];
        if (half == 'P' && time.hour >= 1 && time.hour <= 11) time.hour += 12;
        if (half == 'A' && time.hour == 12) time.hour = 0;
    }
    return true;
}

bool ParseTickerFile(std::string_view fileText, std::vector<TickerItem>& items) {
    items.clear();
    fileText = fileText.substr(0, fileText.find('\0'));

    TickerItem item;
    int lineOfGroup = 0;
    std::size_t at = 0;
    while (at < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = fileText.size();
        const std::string_view line = fileText.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;

        switch (lineOfGroup) {
            case 0:
                if (!ReadTickerDateLine(line, item.start)) return false;
                break;
            case 1:
                if (!ReadTickerDateLine(line, item.end)) return false;
                break;
            case 2:
                item.duration = 0;
                ReadInt(line, 0, item.duration);
                break;
            case 3:
                item.keyword = line;
                break;
            case 4:
                item.text = line;
                items.push_back(std::move(item));
                item = TickerItem{};
                break;
        }
        lineOfGroup = (lineOfGroup + 1) % 5;
    }
    return true;
}

}  // namespace dw
