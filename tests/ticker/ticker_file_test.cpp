#include "app/ticker/ticker_file.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TickerItem Item(TickerTime start, TickerTime end, int duration, std::string keyword,
                std::string text) {
    return {start, end, duration, std::move(keyword), std::move(text)};
}

const TickerTime kJan1{2026, 1, 1, 8, 0};
const TickerTime kDec31{2026, 12, 31, 23, 59};

struct DateCase {
    const char* line;
    TickerTime expected;
};

class DateLineTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateLineTest, ReadsTheCalendarFields) {
    TickerTime time;
    ASSERT_TRUE(ReadTickerDateLine(GetParam().line, time));
    EXPECT_EQ(time, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DateLineTest,
    testing::Values(DateCase{"3/14/2026 9:26", {2026, 3, 14, 9, 26}},
                    DateCase{"3/14/2026 9:26 AM", {2026, 3, 14, 9, 26}},
                    DateCase{"3/14/2026 9:26 PM", {2026, 3, 14, 21, 26}},
                    DateCase{"3/14/2026 9:26PM", {2026, 3, 14, 21, 26}},
                    // Noon and midnight on the 12-hour clock.
                    DateCase{"3/14/2026 12:05 PM", {2026, 3, 14, 12, 5}},
                    DateCase{"3/14/2026 12:05 AM", {2026, 3, 14, 0, 5}},
                    // Date and time joined by "-", or by several blanks and dashes.
                    DateCase{"3/14/2026-17:00", {2026, 3, 14, 17, 0}},
                    DateCase{"3/14/2026 - - 7:00 pm PM", {2026, 3, 14, 19, 0}},
                    // Only an "M" after the time counts, and only with "P" before it.
                    DateCase{"12/1/2026 7:00 XM", {2026, 12, 1, 7, 0}},
                    DateCase{"12/1/2026 7:00", {2026, 12, 1, 7, 0}},
                    // Unmatched parts stay 0.
                    DateCase{"soon 7:30", {0, 0, 0, 7, 30}},
                    DateCase{"1/2/2026 noon", {2026, 1, 2, 0, 0}}));

TEST(DateLine, WithoutASpaceOrADashIsRefused) {
    TickerTime time;
    EXPECT_FALSE(ReadTickerDateLine("3/14/2026", time));
    EXPECT_FALSE(ReadTickerDateLine("3/14/2026T9:26", time));
}

TEST(TickerTime, IsLocalStandardTimeWithSecondsZero) {
    const std::time_t at = TickerTime{2026, 7, 4, 13, 45}.ToTime();
    std::tm local{};
    localtime_r(&at, &local);
    // Standard time: in summer a daylight-saving zone shows one hour more.
    EXPECT_EQ(local.tm_hour - (local.tm_isdst > 0 ? 1 : 0), 13);
    EXPECT_EQ(local.tm_min, 45);
    EXPECT_EQ(local.tm_sec, 0);
    EXPECT_EQ(local.tm_mday, 4);
}

// Date lines the file may hold whose fields no calendar has: read as
// written, then placed nowhere, before any field is computed with.
class OutOfRangeDateTest : public testing::TestWithParam<const char*> {};

TEST_P(OutOfRangeDateTest, IsPlacedNowhere) {
    TickerTime time;
    ASSERT_TRUE(ReadTickerDateLine(GetParam(), time));
    EXPECT_EQ(time.ToTime(), -1);
}

INSTANTIATE_TEST_SUITE_P(Lines, OutOfRangeDateTest,
                         testing::Values("-2147483648/1/-2147483648 1:1",
                                         "2147483647/2147483647/2147483647 2147483647:2147483647",
                                         "1/1/2026 99999:99999", "0/1/2026 8:00", "13/1/2026 8:00",
                                         "1/0/2026 8:00", "1/32/2026 8:00", "1/1/1899 8:00",
                                         "1/1/10000 8:00", "1/1/2026 24:00", "1/1/2026 23:60",
                                         "soon 7:30"));

TEST(TickerTime, TheFieldsAtTheEndsOfTheirRangesArePlaced) {
    for (const TickerTime time : {TickerTime{2026, 12, 31, 23, 59},
                                  TickerTime{9999, 12, 31, 23, 59}, TickerTime{2026, 1, 1, 0, 0}}) {
        EXPECT_NE(time.ToTime(), -1) << time.year << '/' << time.month << '/' << time.day;
    }
    // A day past the month's end moves on, as the calendar conversion does.
    EXPECT_EQ((TickerTime{2026, 2, 31, 8, 0}.ToTime()), (TickerTime{2026, 3, 3, 8, 0}.ToTime()));
}

struct FileCase {
    const char* name;
    std::string text;
    bool complete;
    std::vector<TickerItem> items;
};

class TickerFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(TickerFileTest, GivesTheItems) {
    std::vector<TickerItem> items{Item(kJan1, kJan1, 1, "stale", "from before")};
    EXPECT_EQ(ParseTickerFile(GetParam().text, items), GetParam().complete);
    EXPECT_EQ(items, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TickerFileTest,
    testing::Values(
        FileCase{"Empty", "", true, {}},
        FileCase{"OneGroup",
                 "1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nHello <b>world</b>\n",
                 true,
                 {Item(kJan1, kDec31, 30, "ALL", "Hello <b>world</b>")}},
        // Seven lines: one item, the last two lines are a group cut short.
        FileCase{"GroupCutShort",
                 "1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nfirst\n1/1/2026 8:00\n12/31/2026 "
                 "23:59",
                 true,
                 {Item(kJan1, kDec31, 30, "ALL", "first")}},
        FileCase{"BlankLinesAndCrLf",
                 "\r\n\r\n1/1/2026 8:00\r\n\r\n12/31/2026 23:59\r\n\n\n30\r\r\nALL\r\n  spaced "
                 "text  \r\n\r\n",
                 true,
                 {Item(kJan1, kDec31, 30, "ALL", "  spaced text  ")}},
        FileCase{"StopsAtTheZeroByte",
                 std::string("1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nfirst\n") + '\0' +
                     "1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nsecond\n",
                 true,
                 {Item(kJan1, kDec31, 30, "ALL", "first")}},
        FileCase{"DurationIsTheLeadingNumber",
                 "1/1/2026 8:00\n12/31/2026 23:59\n 45 seconds\nPOGO\na\n"
                 "1/1/2026 8:00\n12/31/2026 23:59\nlong\nPOGO\nb\n",
                 true,
                 {Item(kJan1, kDec31, 45, "POGO", "a"), Item(kJan1, kDec31, 0, "POGO", "b")}},
        // A date line with neither a space nor a "-" ends the reading at
        // once; the items before it stay.
        FileCase{"BrokenDateLineStopsAtOnce",
                 "1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nfirst\n"
                 "1/1/2026 8:00\n12/31/2026\n30\nALL\nsecond\n"
                 "1/1/2026 8:00\n12/31/2026 23:59\n30\nALL\nthird\n",
                 false,
                 {Item(kJan1, kDec31, 30, "ALL", "first")}}),
    [](const testing::TestParamInfo<FileCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dw
