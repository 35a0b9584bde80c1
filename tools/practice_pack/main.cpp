// Writes the practice table's resource pack as <folder>/<id>.bmp (24-bit).
#include <cstdio>
#include <filesystem>
#include <string>

#include "practice/resource_pack.h"
#include "practice/view_pictures.h"
#include "tools/write_bitmap.h"

// The exit status is 0 when each picture was written, 1 when a write failed and 2 for a wrong
// argument count.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s <bitmap folder> <icon file>\n"
                     "   (normally resources/bitmaps resources/icons/daubwise.bmp)\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // WriteBitmap returns true on success, so its negation adds 1 per failure; a failed picture
    // does not stop the ones after it.
    int failures = 0;
    for (const int id : dw::practice::PackIds())
        failures += !dw::tools::WriteBitmap(dw::practice::PackImage(id),
                                            folder / (std::to_string(id) + ".bmp"));
    failures += !dw::tools::WriteBitmap(dw::practice::DrawAppIcon(), argv[2]);
    return failures == 0 ? 0 : 1;
}
