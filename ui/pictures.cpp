/*
 * Converts the program's pixel images to ARGB QImages, optionally making one colour transparent.
 * Resource pictures go through a cache guarded by a mutex; images handed in by the caller are
 * converted anew on each call.
 */
#include "ui/pictures.h"

#include <map>
#include <mutex>

#include "vision/ext_bitmap.h"

namespace dw::ui {
namespace {

QImage ToQImage(const PixelImage& image, bool keyed) {
    if (image.IsEmpty()) return {};
    QImage result(image.Width(), image.Height(), QImage::Format_ARGB32);
    // The top byte is masked off so that only the colour is compared. With a key of 0xFF00FF,
    // matching pixels become 0, fully transparent, while 0x102030 becomes the opaque 0xFF102030.
    const PixelImage::Pixel key = image.At(0, 0) & 0xFFFFFFu;
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.Width(); ++x) {
            const PixelImage::Pixel pixel = image.At(x, y) & 0xFFFFFFu;
            row[x] = keyed && pixel == key ? 0u : (0xFF000000u | pixel);
        }
    }
    return result;
}

// Pictures are decoded once; the board view paints many times a second.
QImage Cached(int resourceId, bool keyed) {
    static std::mutex mutex;
    static std::map<std::pair<int, bool>, QImage> cache;
    const std::lock_guard lock(mutex);
    // The flag is part of the key, so plain and keyed versions of one resource do not replace each
    // other.
    const auto key = std::make_pair(resourceId, keyed);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, ToQImage(LoadTemplateImage(resourceId), keyed)).first;
    return found->second;
}

}  // namespace

QImage Picture(int resourceId) {
    return Cached(resourceId, false);
}

QImage KeyedPicture(int resourceId) {
    return Cached(resourceId, true);
}

QImage KeyedImage(const PixelImage& image) {
    return ToQImage(image, true);
}

QImage PlainImage(const PixelImage& image) {
    return ToQImage(image, false);
}

}  // namespace dw::ui
