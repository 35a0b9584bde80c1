/*
 * Copies the whole screen into memory and hands it to WriteScreenshot, turning either failure into
 * a message and exit code 1.
 */
#include "tools/daubwise-cli/screen_save.h"

#include <string>

#include "tools/daubwise-cli/screenshot_file.h"

namespace dw::cli {

int SaveScreen(Platform& platform, const std::filesystem::path& file, std::ostream& err) {
    Screen& screen = platform.GetScreen();
    const Size size = screen.ScreenSize();
    const PixelImage picture = screen.Capture({0, 0, size.width, size.height});
    // Checked before writing, so a failed copy leaves an existing file untouched.
    if (picture.IsEmpty()) {
        err << "daubwise-cli: the screen could not be copied\n";
        return 1;
    }
    std::string error;
    if (!WriteScreenshot(picture, file, error)) {
        err << "daubwise-cli: cannot write " << file.string() << ": " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace dw::cli
