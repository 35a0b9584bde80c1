// The program's bitmap resources as GDI bitmaps, 1:1, made once and kept for
// the life of the window that paints them.
#pragma once

#include <windows.h>

#include <map>

#include "platform/pixel_image.h"
#include "platform/win32/win32_handles.h"

namespace dw::win32 {

// A 32-bit top-down DIB section holding `image`; null for an empty image.
BitmapHandle MakeDibSection(const PixelImage& image);

// The colour of an image's top-left pixel: the colour a keyed picture leaves
// undrawn.
COLORREF KeyColour(const PixelImage& image);

// Draws `image` with its top-left at (x, y); keyed, its key colour is left
// undrawn (TransparentBlt).
void DrawImage(HDC dc, HBITMAP bitmap, const PixelImage& image, int x, int y, bool keyed);

class GdiPictures {
public:
    struct Entry {
        PixelImage image;
        BitmapHandle bitmap;
    };

    // The picture with this resource id; an entry with a null bitmap when the
    // program has no such picture.
    const Entry& Get(int resourceId);

private:
    std::map<int, Entry> entries_;
};

}  // namespace dw::win32
