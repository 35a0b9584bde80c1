// `daubwise-cli screenshot`: the file it writes holds the screen's pixels
// exactly, and a file that cannot be written is reported, not left half done.
#include "tools/daubwise-cli/screen_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "practice/table_view.h"
#include "tools/daubwise-cli/practice_desktop.h"
#include "tools/daubwise-cli/screenshot_file.h"

namespace dw::integration {
namespace {

std::filesystem::path ScratchFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("screen_save_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ScreenSave, TheFileHoldsTheScreenPixelForPixel) {
    cli::PracticeDesktop session(practice::TableOptions{});
    Platform& platform = session.Platform();
    const auto file = ScratchFolder() / "screen.png";
    std::ostringstream err;
    ASSERT_EQ(cli::SaveScreen(platform, file, err), 0) << err.str();

    std::string error;
    const PixelImage saved = cli::ReadScreenshot(file, error);
    ASSERT_FALSE(saved.IsEmpty()) << error;
    const Size size = platform.GetScreen().ScreenSize();
    const PixelImage screen = platform.GetScreen().Capture({0, 0, size.width, size.height});
    // The game's window lies on the screen: not a blank picture that any
    // writer would get right.
    ASSERT_NE(screen, PixelImage(size.width, size.height, screen.At(0, 0)));
    EXPECT_EQ(saved, screen);
    std::filesystem::remove_all(file.parent_path());
}

TEST(ScreenSave, AFileThatCannotBeWrittenIsReported) {
    cli::PracticeDesktop session(practice::TableOptions{});
    const auto folder = ScratchFolder();
    std::ostringstream err;
    EXPECT_EQ(cli::SaveScreen(session.Platform(), folder / "missing" / "screen.png", err), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw::integration
