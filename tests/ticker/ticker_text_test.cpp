/*
 * Checks which ticker items BuildText puts into the line and how it joins them. Build calls it on
 * an empty line with a fixed present moment, and Due supplies items whose time span surrounds that
 * moment, so a test can vary just the keyword, the elapsed seconds or the dates.
 */
#include "app/ticker/ticker_text.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// Times around a fixed moment, so the test does not depend on today.
const TickerTime kNow{2026, 6, 15, 12, 0};
const TickerTime kMinuteAgo{2026, 6, 15, 11, 59};
const TickerTime kMinuteOn{2026, 6, 15, 12, 1};

// The span runs from 11:59 to 12:01 around a present of 12:00, so the dates never keep such an
// item out at the default moment.
TickerItem Due(std::string keyword, std::string text, int duration = 60) {
    return {kMinuteAgo, kMinuteOn, duration, std::move(keyword), std::move(text)};
}

std::string Build(const std::vector<TickerItem>& items, int elapsed,
                  std::time_t now = kNow.ToTime()) {
    std::string line;
    BuildText(items, kTickerKeywords, elapsed, now, line);
    return line;
}

TEST(BuildText, JoinsTheDueTextsInFileOrder) {
    EXPECT_EQ(Build({Due("ALL", "first"), Due("POGO", "second"), Due("CASINO", "third")}, 0),
              "first ... second ... third");
}

TEST(BuildText, KeywordsMatchExactly) {
    EXPECT_EQ(Build({Due("pogo", "lower"), Due("POGO ", "blank"), Due("OTHER", "other"),
                     Due("POGO", "shown")},
                    0),
              "shown");
}

TEST(BuildText, ShowsAnItemFromItsStartToItsEndBothIncluded) {
    const std::vector<TickerItem> items{{kNow, kNow, 60, "ALL", "now"}};
    const std::time_t now = kNow.ToTime();
    EXPECT_EQ(Build(items, 0, now), "now");
    EXPECT_EQ(Build(items, 0, now - 1), "");  // not started
    EXPECT_EQ(Build(items, 0, now + 1), "");  // ended
}

TEST(BuildText, ShowsAnItemWhileTheElapsedSecondsAreBelowItsDuration) {
    const std::vector<TickerItem> items{Due("ALL", "five", 5), Due("ALL", "long", 100)};
    // The limit is exclusive: with a duration of 5 the item still shows at 4 elapsed seconds and
    // is gone at 5.
    for (int elapsed = 0; elapsed <= 4; ++elapsed) {
        EXPECT_EQ(Build(items, elapsed), "five ... long") << elapsed;
    }
    EXPECT_EQ(Build(items, 5), "long");
    EXPECT_EQ(Build(items, 100), "");
}

TEST(BuildText, AnItemWithADateNoCalendarHasIsNeverDue) {
    // ToTime gives -1 for such a date. As a start, -1 would count as long past, so comparing times
    // alone would show the first item; the failed conversion has to be tested for itself.
    const TickerTime nowhere{-2147483647, 1, 1, 0, 0};
    const std::vector<TickerItem> items{{nowhere, kMinuteOn, 60, "ALL", "no start"},
                                        {kMinuteAgo, nowhere, 60, "ALL", "no end"},
                                        Due("ALL", "shown")};
    EXPECT_EQ(Build(items, 0), "shown");
}

TEST(BuildText, AppendsToWhatTheLineHolds) {
    // The separator goes only between two items, so none stands between the kept text and "a".
    std::string line = "kept";
    BuildText({Due("ALL", "a"), Due("ALL", "b")}, kTickerKeywords, 0, kNow.ToTime(), line);
    EXPECT_EQ(line, "kepta ... b");
}

}  // namespace
}  // namespace dw
