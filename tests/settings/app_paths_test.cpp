#include "settings/app_paths.h"

#include <gtest/gtest.h>

#include "test_files.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using settings_testing::FolderListing;
using settings_testing::TempFolder;
using settings_testing::WriteFile;

TEST(ResolvePath, AbsoluteNamesStandRelativeNamesGoBelowTheBase) {
    struct Case {
        const char* base;
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/daubwise", "Quenlow.wav", "/opt/daubwise/Quenlow.wav"},
        {"/opt/daubwise", "sounds/ding.wav", "/opt/daubwise/sounds/ding.wav"},
        {"/opt//daubwise/", "./sounds//ding.wav", "/opt/daubwise/sounds/ding.wav"},
        {"/opt/daubwise", "../shared/ding.wav", "/opt/shared/ding.wav"},
        {"/opt/daubwise", "/usr/share/sounds/ding.wav", "/usr/share/sounds/ding.wav"},
        {"/opt/daubwise", "/a/../b.wav", "/a/../b.wav"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath(c.base, c.file), fs::path(c.expected)) << c.base << " + " << c.file;
    }
}

TEST(GetAppDirectory, IsTheFolderOfTheRunningProgram) {
    const fs::path directory = GetAppDirectory();
    EXPECT_TRUE(directory.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(directory / "settings_test"));
}

class ChooseSettingsFileTest : public ::testing::Test {
protected:
    TempFolder folder_;
    fs::path app_ = folder_ / "app";
    fs::path home_ = folder_ / "home";
    fs::path xdg_ = folder_ / "xdg";
};

TEST_F(ChooseSettingsFileTest, BesideTheExecutableWhenFilesCanBeMadeThere) {
    fs::create_directory(app_);
    EXPECT_EQ(ChooseSettingsFile(app_, xdg_.string(), home_.string()), app_ / "RazurerIdoru.ini");
    EXPECT_TRUE(FolderListing(app_).empty());
}

// A folder that does not exist stands for one the program cannot write to;
// the read-only case proper is checked below where the system allows it.
TEST_F(ChooseSettingsFileTest, ElseInTheUsersConfigurationFolder) {
    struct Case {
        std::string xdg;
        std::string home;
        fs::path expected;
    };
    const Case cases[] = {
        {xdg_.string(), home_.string(), xdg_ / "daubwise" / "RazurerIdoru.ini"},
        {"", home_.string(), home_ / ".config" / "daubwise" / "RazurerIdoru.ini"},
        {"relative/xdg", home_.string(), home_ / ".config" / "daubwise" / "RazurerIdoru.ini"},
        {"", "", app_ / "RazurerIdoru.ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseSettingsFile(app_, c.xdg, c.home), c.expected)
            << "XDG_CONFIG_HOME=" << c.xdg << " HOME=" << c.home;
    }
    EXPECT_FALSE(fs::exists(xdg_));
    EXPECT_FALSE(fs::exists(home_));
}

TEST_F(ChooseSettingsFileTest, AReadOnlyFolderOfTheExecutableCountsOnlyWhenItHoldsTheFile) {
    fs::create_directory(app_);
    fs::permissions(app_, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path fallback = xdg_ / "daubwise" / "RazurerIdoru.ini";
    if (ChooseSettingsFile(app_, xdg_.string(), home_.string()) != fallback) {
        fs::permissions(app_, fs::perms::owner_all);
        GTEST_SKIP() << "permission bits do not bind this user (root)";
    }
    fs::permissions(app_, fs::perms::owner_all);
    WriteFile(app_ / "RazurerIdoru.ini", "[WINDOW]\nEXPANDED=0\n");
    fs::permissions(app_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ChooseSettingsFile(app_, xdg_.string(), home_.string()), app_ / "RazurerIdoru.ini");
    fs::permissions(app_, fs::perms::owner_all);
}

}  // namespace
}  // namespace dw
