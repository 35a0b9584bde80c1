/*
 * Keeps the bitmaps compiled into the program equal to what the generator in
 * tools/anchor_templates makes, and pins the sizes and sample pixels of ids 151 to 153 as
 * CExtBitmap loads them. A change to the generator therefore needs the stored bitmaps written
 * again and, where sampled pixels change, new values in the table here.
 */
#include "tools/anchor_templates/anchor_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "image_fixtures.h"
#include "resources/bitmap_resources.h"
#include "vision/ext_bitmap.h"

namespace dw {
namespace {

using test::EncodeToBytes;

TEST(AnchorTemplates, CompiledInBitmapsAreExactlyTheGeneratedOnes) {
    for (const int id : kAnchorTemplateIds) {
        CxImage generated = MakeAnchorTemplate(id);
        const std::vector<std::uint8_t> expected = EncodeToBytes(generated);
        const std::span<const std::uint8_t> compiled = FindBitmapResource(id);
        ASSERT_FALSE(expected.empty());
        // With both end iterators given, std::equal compares the lengths too. As expected is not
        // empty, a missing resource, which gives an empty span, cannot pass.
        EXPECT_TRUE(std::equal(compiled.begin(), compiled.end(), expected.begin(), expected.end()))
            << "resources/bitmaps/" << id << ".bmp differs from what tools/anchor_templates writes";
    }
}

TEST(AnchorTemplates, LoadWithTheirSizesAndPixels) {
    struct Case {
        int id;
        Size size;
        int x, y;
        Colour colour;
    };
    const Case cases[] = {
        {151, {11, 11}, 0, 0, 0x4A370C},  {151, {11, 11}, 10, 0, 0x175D6A},
        {151, {11, 11}, 0, 10, 0x0A181E}, {151, {11, 11}, 10, 10, 0x246978},
        {151, {11, 11}, 7, 5, 0x207A98},  {152, {7, 23}, 1, 22, 0x0C91EE},
        {152, {7, 23}, 2, 0, 0x02DDFA},   {152, {7, 23}, 6, 22, 0x00C3E7},
        {152, {7, 23}, 4, 11, 0x01D0F1},  {153, {8, 23}, 0, 0, 0x0096FF},
        {153, {8, 23}, 2, 22, 0x4EE1F2},  {153, {8, 23}, 7, 11, 0x4EE1F2},
    };
    for (const Case& c : cases) {
        CExtBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromResource(c.id)) << c.id;
        EXPECT_EQ(bitmap.GetSize(), c.size) << c.id;
        EXPECT_EQ(bitmap.PixelAt(c.x, c.y), c.colour) << c.id << " at " << c.x << "," << c.y;
    }
}

TEST(BitmapResources, IdsAreUniqueAndAscendingAndUnknownIdsAreEmpty) {
    const std::vector<int> ids = BitmapResourceIds();
    // greater_equal stops at a neighbour that is equal or smaller, so one search catches both a
    // repeated id such as 151, 151 and a pair out of order.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<int>()) == ids.end());
    for (const int id : ids) EXPECT_FALSE(FindBitmapResource(id).empty()) << id;
    for (const int id : {-1, 0, 149, 154, 4200}) EXPECT_TRUE(FindBitmapResource(id).empty()) << id;
}

}  // namespace
}  // namespace dw
