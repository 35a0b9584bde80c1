// A target clicked is left alone until a read made once the game had time to
// draw the click; then that read decides afresh.
#include "engine/click_memory.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(ClickMemory, TargetIsLeftUntilAReadAfterTheDrawAllowance) {
    struct Case {
        const char* name;
        std::uint32_t clickTick;
        std::uint32_t readTick;
        Point asked;
        bool blocked;
    };
    const Point cell{120, 300};
    const Case cases[] = {
        {"read 300 ms after the click", 5000, 5300, cell, true},
        {"read 999 ms after", 5000, 5999, cell, true},
        {"read a whole allowance after", 5000, 6000, cell, false},
        {"read long after", 5000, 60000, cell, false},
        {"another target", 5000, 5300, {160, 300}, false},
        {"read made before the click", 5000, 4800, cell, true},
        {"ticks wrapped between click and read", 0xFFFFFF00u, 0x00000100u, cell, true},
        {"ticks wrapped, allowance over", 0xFFFFFF00u, 0x00000400u, cell, false},
    };
    for (const Case& c : cases) {
        ClickMemory memory;
        memory.Clicked(cell, c.clickTick);
        EXPECT_EQ(memory.Blocks(c.asked, c.readTick, 1000), c.blocked) << c.name;
    }
}

TEST(ClickMemory, OnceReadAfterTheAllowanceTheTargetIsFree) {
    ClickMemory memory;
    memory.Clicked({10, 10}, 100);
    EXPECT_FALSE(memory.Blocks({10, 10}, 1200, 1000));
    // Forgotten: an earlier read no longer blocks either.
    EXPECT_FALSE(memory.Blocks({10, 10}, 300, 1000));
}

TEST(ClickMemory, AllowanceFollowsThePlaySpeedAndNeverFallsBelowASecond) {
    EXPECT_EQ(DrawAllowanceMs(300), 1000u);
    EXPECT_EQ(DrawAllowanceMs(500), 1000u);
    EXPECT_EQ(DrawAllowanceMs(1000), 1000u);
    EXPECT_EQ(DrawAllowanceMs(2500), 2500u);
}

}  // namespace
}  // namespace dw
