/*
 * Holds the pixel data of the three anchor templates and turns it into images on request. A
 * template is described as a colour for each column and row, counted from the top; one shared
 * builder asks for every pixel's colour and writes it into a new image. The lookup by id only
 * picks the size and the colour rule.
 */
#include "tools/anchor_templates/anchor_templates.h"

#include <cstddef>

namespace dw {
namespace {

// Template 151, 11 x 11, rows from the top, colours 0xBBGGRR.
constexpr Colour kPatch[11][11] = {
    {0x4A370C, 0x4B3305, 0x55320A, 0x58320F, 0x5B361A, 0x372C1E, 0x355961, 0x33788B, 0x1F7587,
     0x156C7C, 0x175D6A},
    {0x453207, 0x4C3508, 0x563710, 0x543312, 0x4E3017, 0x2D271C, 0x315359, 0x327584, 0x2E8899,
     0x1E7988, 0x1E626F},
    {0x43300A, 0x42320E, 0x473213, 0x422D12, 0x3A2B18, 0x262B22, 0x29525B, 0x2C7083, 0x186F83,
     0x1E7186, 0x326D80},
    {0x382E16, 0x2F2B18, 0x2E2C1A, 0x2C2D1D, 0x282F22, 0x192F2D, 0x0E4350, 0x09546A, 0x1F758D,
     0x227289, 0x2D677A},
    {0x1B2925, 0x172D2B, 0x213B3B, 0x2D4C4B, 0x2D5250, 0x25555B, 0x145B6F, 0x176C86, 0x025C75,
     0x01546A, 0x104B5B},
    {0x2D4D5A, 0x254C5A, 0x295663, 0x2D626C, 0x1F565D, 0x135560, 0x095B74, 0x207A98, 0x308DA7,
     0x297C92, 0x266272},
    {0x16435E, 0x0B3B53, 0x084156, 0x0F505F, 0x00404B, 0x004051, 0x004A64, 0x1B7695, 0x3794AE,
     0x3F92A7, 0x488795},
    {0x053450, 0x002742, 0x003348, 0x124E5E, 0x084651, 0x004352, 0x00425D, 0x186B8A, 0x28819C,
     0x2A7B90, 0x2A6B79},
    {0x0A293E, 0x0B263A, 0x002232, 0x103844, 0x0E3740, 0x002F3B, 0x003C54, 0x2A708D, 0x21708B,
     0x257188, 0x1F606F},
    {0x051B27, 0x071724, 0x00111C, 0x07232A, 0x052227, 0x001B25, 0x002A40, 0x266581, 0x347F99,
     0x29758C, 0x135567},
    {0x0A181E, 0x0C171F, 0x01131A, 0x0C2025, 0x071A1D, 0x001219, 0x002035, 0x23607A, 0x29758C,
     0x2A798E, 0x246978},
};

// Template 152, 7 x 23: two orange columns, then five columns of a yellow
// that darkens from the top row down.
constexpr Colour kDarkeningOrange = 0x0C91EE;
// Indexed by row from the top, so its 23 entries must match the height given to Build for template
// 152.
constexpr Colour kDarkeningYellow[23] = {
    0x02DDFA, 0x02DCF9, 0x02DAF8, 0x02D9F8, 0x01D8F7, 0x01D7F6, 0x01D6F5, 0x01D5F4,
    0x01D3F3, 0x01D2F2, 0x01D1F1, 0x01D0F1, 0x01CFF0, 0x01CEEF, 0x01CDEE, 0x01CBED,
    0x01CAEC, 0x01C9EB, 0x01C8EB, 0x00C7EA, 0x00C6E9, 0x00C4E8, 0x00C3E7,
};

// Template 153, 8 x 23: two orange columns, six light yellow ones.
constexpr Colour kFlatOrange = 0x0096FF;
constexpr Colour kFlatYellow = 0x4EE1F2;

// Builds a 24-bit image from a colour function of (column, row from the top).
template <typename ColourAt>
CxImage Build(int width, int height, ColourAt colourAt) {
    CxImage image;
    // The image is not tied to a file format here; the caller names one when saving.
    image.Create(width, height, 24, CXIMAGE_FORMAT_UNKNOWN);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // CxImage counts rows from the bottom while the tables count from the top, so the row
            // is flipped: at height 23, row 0 goes to y 22 and row 22 to y 0. Without this the
            // templates would be stored upside down.
            image.WritePixel(column, height - 1 - row, colourAt(column, row));
        }
    }
    return image;
}

}  // namespace

// Builds a new image on each call and returns it by value. The sizes given here must agree with
// the tables, since the colour functions index them without a bounds check.
CxImage MakeAnchorTemplate(int id) {
    switch (id) {
        case 151:
            // The table is stored row by row, so the row index comes first although the function
            // receives the column first.
            return Build(11, 11, [](int column, int row) { return kPatch[row][column]; });
        case 152:
            return Build(7, 23, [](int column, int row) {
                // Columns 0 and 1 are orange in every row; columns 2 to 6 share the yellow of
                // their row.
                return column < 2 ? kDarkeningOrange : kDarkeningYellow[row];
            });
        case 153:
            return Build(8, 23,
                         [](int column, int) { return column < 2 ? kFlatOrange : kFlatYellow; });
        default:
            return CxImage();
    }
}

}  // namespace dw
