/*
 * Converts pixel images into 32-bit GDI bitmaps, copies them to a device context at their own
 * size, and keeps those made from resources in a map by id. An image that cannot become a bitmap
 * yields a null handle, which DrawImage skips.
 */
#include "ui/win32/gdi_pictures.h"

#include <cstring>

#include "platform/win32/dib_info.h"
#include "vision/ext_bitmap.h"

namespace dw::win32 {

BitmapHandle MakeDibSection(const PixelImage& image) {
    if (image.IsEmpty()) return {};
    const BITMAPINFO info = TopDownDib32(image.Width(), image.Height());
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The pixel memory belongs to the bitmap and goes with it, so it is not freed here.
    if (!bitmap || bits == nullptr) return {};
    // PixelImage keeps the DIB's own layout: blue first, rows from the top.
    std::memcpy(bits, image.Data(),
                static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) *
                    sizeof(PixelImage::Pixel));
    return bitmap;
}

COLORREF KeyColour(const PixelImage& image) {
    if (image.IsEmpty()) return 0;
    return PixelImage::ToColour(image.At(0, 0));
}

void DrawImage(HDC dc, HBITMAP bitmap, const PixelImage& image, int x, int y, bool keyed) {
    if (bitmap == nullptr) return;
    const MemoryDc source(CreateCompatibleDC(dc));
    if (!source) return;
    // Declared after the memory context, so the bitmap is deselected before that context is
    // deleted.
    const SelectedObject selected(source.get(), bitmap);
    const int width = image.Width();
    const int height = image.Height();
    if (keyed) {
        TransparentBlt(dc, x, y, width, height, source.get(), 0, 0, width, height,
                       KeyColour(image));
    } else {
        BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
    }
}

const GdiPictures::Entry& GdiPictures::Get(int resourceId) {
    auto found = entries_.find(resourceId);
    // A missing picture is stored too, so it is looked up once. Map nodes do not move, so
    // references returned earlier stay valid as entries are added.
    if (found == entries_.end()) {
        Entry entry;
        entry.image = LoadTemplateImage(resourceId);
        entry.bitmap = MakeDibSection(entry.image);
        found = entries_.emplace(resourceId, std::move(entry)).first;
    }
    return found->second;
}

}  // namespace dw::win32
