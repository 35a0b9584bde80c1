// Writes the anchor templates as <folder>/<id>.bmp.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/anchor_templates/anchor_templates.h"

// Returns 0 when all templates were written, 1 when at least one failed and 2 for a wrong number
// of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>   (normally resources/bitmaps)\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int failures = 0;
    for (const int id : dw::kAnchorTemplateIds) {
        dw::CxImage image = dw::MakeAnchorTemplate(id);
        const std::filesystem::path path = folder / (std::to_string(id) + ".bmp");
        // Written paths go to the normal output and errors to stderr. A failure is counted but
        // does not stop the remaining templates.
        if (image.SaveToFile(path, dw::CXIMAGE_FORMAT_BMP)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), image.LastError().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
