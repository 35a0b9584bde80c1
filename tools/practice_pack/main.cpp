// Writes the practice table's resource pack as <folder>/<id>.bmp (24-bit).
#include <cstdio>
#include <filesystem>
#include <string>

#include "practice/resource_pack.h"
#include "practice/view_pictures.h"
#include "vision/cx_image.h"

namespace {

bool Write(const dw::PixelImage& picture, const std::filesystem::path& path) {
    dw::CxImage image;
    if (image.FromPlatformBitmap(picture) && image.SaveToFile(path, dw::CXIMAGE_FORMAT_BMP)) {
        std::printf("%s\n", path.c_str());
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", path.c_str(), image.LastError().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s <bitmap folder> <icon file>\n"
                     "   (normally resources/bitmaps resources/icons/daubwise.bmp)\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int failures = 0;
    for (const int id : dw::practice::PackIds())
        failures += !Write(dw::practice::PackImage(id), folder / (std::to_string(id) + ".bmp"));
    failures += !Write(dw::practice::DrawAppIcon(), argv[2]);
    return failures == 0 ? 0 : 1;
}
