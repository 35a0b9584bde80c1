// Images and encodings shared by the image buffer tests.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "vision/cx_file.h"
#include "vision/cx_image.h"

namespace dw::test {

// Encodes as BMP through a temporary standard file and hands back the bytes;
// empty when encoding fails.
inline std::vector<std::uint8_t> EncodeToBytes(CxImage& image) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (!file) return {};
    CxIOFile io(file.get());
    if (!image.Encode(&io, CXIMAGE_FORMAT_BMP)) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(io.Size()));
    io.Seek(0, SEEK_SET);
    if (io.Read(bytes.data(), 1, bytes.size()) != bytes.size()) return {};
    return bytes;
}

// An image of the given depth with a different palette index or colour in
// nearly every pixel, and a palette whose entries all differ.
inline CxImage PatternImage(int width, int height, int bits) {
    CxImage image;
    image.Create(width, height, bits, CXIMAGE_FORMAT_UNKNOWN);
    for (std::uint32_t i = 0; i < image.PaletteEntries(); ++i) {
        image.SetPaletteColor(static_cast<std::uint8_t>(i),
                              {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                               static_cast<std::uint8_t>(i * 7), 0});
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.HasPalette()) {
                image.SetPixelIndex(
                    x, y, static_cast<std::uint8_t>((x * 3 + y * 5) % image.PaletteEntries()));
            } else {
                image.WritePixel(x, y, MakeColour(x * 20, y * 30, x + y));
            }
        }
    }
    return image;
}

}  // namespace dw::test
