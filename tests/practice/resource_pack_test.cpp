/*
 * Holds the bitmaps built into the program to two standards: they must equal, pixel for pixel,
 * what the drawing code produces now, and each listed id must load at a size within its bounds.
 * The icon is compared in the same way, but is read from its file and decoded first. The size
 * table is written out by hand and does not depend on the drawing code, so a picture that changes
 * size in both the drawing and the resources is still noticed.
 */
#include "practice/resource_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "practice/view_pictures.h"
#include "vision/cx_image_bmp.h"
#include "vision/ext_bitmap.h"

namespace dw::practice {
namespace {

// The committed bitmaps are exactly what practice_pack writes now: after a
// change to the game's pictures, run
//     practice_pack resources/bitmaps resources/icons/daubwise.bmp
// and commit the result.
TEST(ResourcePack, CommittedBitmapsEqualWhatTheToolMakesNow) {
    for (int id : PackIds()) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        CExtBitmap committed;
        // An ASSERT leaves the whole test, so ids after the first one that fails to load are not
        // compared in that run.
        ASSERT_TRUE(committed.LoadFromResource(id));
        const PixelImage made = PackImage(id);
        // Sizes must agree before the loops, which read the committed bitmap at the coordinates of
        // the new one.
        ASSERT_EQ(committed.GetSize(), made.GetSize());
        // Differences are summed so that a changed picture gives one failure with a pixel count,
        // not one failure per pixel.
        int differing = 0;
        for (int y = 0; y < made.Height(); ++y)
            for (int x = 0; x < made.Width(); ++x)
                differing += committed.PixelAt(x, y) != made.ColourAt(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(ResourcePack, CommittedIconEqualsWhatTheToolMakesNow) {
    std::ifstream file(DAUBWISE_ICON_FILE, std::ios::binary);
    // If the file cannot be opened this is simply empty, and the failure shows up at the decoding
    // below.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    CxImageBMP committed;
    ASSERT_TRUE(committed.Decode(bytes));
    EXPECT_EQ(committed.ToPlatformBitmap(), DrawAppIcon());
}

// A run of ids, both ends included, with inclusive bounds on width and height.
struct Group {
    int first, last;
    int minWidth, maxWidth, minHeight, maxHeight;
};

// Every id of the assistant's resource tables, at its listed size.
TEST(ResourcePack, EveryIdIsThereAtItsSize) {
    // Equal bounds demand an exact size. The number glyphs vary, so ids 3001 to 3075, for example,
    // may be 8 to 18 wide and 7 to 10 high.
    const Group groups[] = {
        {1900, 1909, 5, 8, 12, 13},
        {2000, 2000, 5, 5, 5, 5},
        {2001, 2075, 5, 15, 5, 9},
        {3000, 3000, 8, 8, 7, 7},
        {3001, 3075, 8, 18, 7, 10},
        {4201, 4275, 12, 12, 9, 9},
        {4301, 4375, 11, 12, 9, 9},
        {4401, 4475, 11, 12, 9, 9},
        {50, 73, 96, 96, 33, 33},
        {577, 577, 227, 227, 328, 328},
        {150, 150, 11, 11, 11, 11},
        {573, 573, 11, 11, 11, 11},
        {574, 574, 12, 12, 12, 12},
        {5045, 5045, 12, 12, 12, 12},
        {5059, 5059, 87, 87, 84, 84},
        {5055, 5055, 79, 79, 29, 29},
        {5056, 5056, 34, 34, 29, 29},
        // Screen, card-count and pattern markers: id, size.
        {5091, 5091, 13, 13, 3, 3},
        {5031, 5031, 10, 10, 2, 2},
        {5081, 5081, 41, 41, 2, 2},
        {5089, 5089, 30, 30, 2, 2},
        {5078, 5078, 29, 29, 2, 2},
        {5086, 5086, 40, 40, 1, 1},
        {5079, 5079, 4, 4, 18, 18},
        {5085, 5085, 23, 23, 2, 2},
        {5088, 5088, 27, 27, 2, 2},
        {5087, 5087, 23, 23, 2, 2},
        {5090, 5090, 29, 29, 2, 2},
        {5083, 5083, 34, 34, 2, 2},
        {5077, 5077, 26, 26, 2, 2},
        {5094, 5094, 24, 24, 1, 1},
        {5032, 5032, 15, 15, 2, 2},
        {5026, 5026, 14, 14, 2, 2},
        {587, 587, 17, 17, 3, 3},
        {138, 138, 38, 38, 2, 2},
        {5066, 5066, 15, 15, 3, 3},
        {614, 614, 36, 36, 2, 2},
        {5065, 5065, 16, 16, 2, 2},
        {593, 593, 28, 28, 2, 2},
        {5053, 5053, 3, 3, 5, 5},
        {5054, 5054, 3, 3, 7, 7},
        {5050, 5050, 3, 3, 4, 4},
        {5052, 5052, 1, 1, 12, 12},
        {130, 130, 3, 3, 4, 4},
        {617, 617, 23, 23, 2, 2},
        {5099, 5099, 3, 3, 5, 5},
    };
    for (const Group& g : groups) {
        for (int id = g.first; id <= g.last; ++id) {
            SCOPED_TRACE("bitmap " + std::to_string(id));
            CExtBitmap bitmap;
            ASSERT_TRUE(bitmap.LoadFromResource(id));
            const Size size = bitmap.GetSize();
            EXPECT_GE(size.width, g.minWidth);
            EXPECT_LE(size.width, g.maxWidth);
            EXPECT_GE(size.height, g.minHeight);
            EXPECT_LE(size.height, g.maxHeight);
        }
    }
}

}  // namespace
}  // namespace dw::practice
