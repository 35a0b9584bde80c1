// Writes the practice table's resource pack as <folder>/<id>.bmp (24-bit).
#include <cstdio>
#include <filesystem>
#include <string>

#include "practice/resource_pack.h"
#include "vision/cx_image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>   (normally resources/bitmaps)\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int failures = 0;
    for (const int id : dw::practice::PackIds()) {
        dw::CxImage image;
        const std::filesystem::path path = folder / (std::to_string(id) + ".bmp");
        if (image.FromPlatformBitmap(dw::practice::PackImage(id)) &&
            image.SaveToFile(path, dw::CXIMAGE_FORMAT_BMP)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), image.LastError().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
