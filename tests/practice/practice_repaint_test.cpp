// The practice table tells when its picture changes, so that nobody paints
// the same picture twice.
#include <gtest/gtest.h>

#include "platform/virtual/virtual_clock.h"
#include "practice/practice_table.h"

namespace dw::practice {
namespace {

TEST(PracticeRepaint, ThePictureChangesWithTheGameAndItsFlawsOnly) {
    VirtualClock clock(VirtualClock::Mode::Virtual, 0);
    TableOptions options;
    options.cardCount = 3;
    PracticeTable table(clock, options);
    PixelImage picture;
    EXPECT_TRUE(table.PictureChanged());  // nothing painted yet
    table.Paint(picture);
    EXPECT_FALSE(table.PictureChanged());
    const PixelImage painted = picture;

    clock.Advance(options.loadingMs + 10);  // the round begins
    EXPECT_TRUE(table.PictureChanged());
    table.Paint(picture);
    EXPECT_FALSE(table.PictureChanged());
    EXPECT_NE(picture, painted);

    // A number hidden for one frame: that frame differs, and so does the next.
    table.HideLitNumberOnce(1);
    EXPECT_TRUE(table.PictureChanged());
    table.Paint(picture);
    EXPECT_TRUE(table.PictureChanged());
    table.Paint(picture);
    EXPECT_FALSE(table.PictureChanged());

    clock.Advance(options.ballIntervalMs);  // a ball is called
    EXPECT_TRUE(table.PictureChanged());
}

}  // namespace
}  // namespace dw::practice
