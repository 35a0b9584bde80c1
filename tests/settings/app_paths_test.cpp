/*
 * Checks how the path of the settings file is found from the program's own folder, the user's
 * folder and the environment. The rules are first tested on plain arguments: resolving a name
 * against a base, choosing between the two folders, and deriving the user's folder. The last test
 * then runs SettingsFilePath against real environment variables, changed only for the length of a
 * block. An empty path stands for "no such place", and choosing a path must not create anything on
 * disk.
 */
#include "settings/app_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/user_settings_folder.h"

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
    // Only joined names are tidied: "../shared" climbs out of the base to /opt/shared, while the
    // absolute "/a/../b.wav" comes back as written.
    const Case cases[] = {
        {"/opt/daubwise", "Quenlow.wav", "/opt/daubwise/Quenlow.wav"},
        {"/opt/daubwise", "sounds/ding.wav", "/opt/daubwise/sounds/ding.wav"},
        {"/opt//daubwise/", "./sounds//ding.wav", "/opt/daubwise/sounds/ding.wav"},
        {"/opt/daubwise", "../shared/ding.wav", "/opt/shared/ding.wav"},
        {"/opt/daubwise", "/usr/share/sounds/ding.wav", "/usr/share/sounds/ding.wav"},
        {"/opt/daubwise", "/a/../b.wav", "/a/../b.wav"},
    };
    for (const Case& c : cases) {
        // fs::path compares element by element without resolving "..", so a shortened "/b.wav"
        // would fail the last case.
        EXPECT_EQ(ResolvePath(c.base, c.file), fs::path(c.expected)) << c.base << " + " << c.file;
    }
}

TEST(GetAppDirectory, IsTheFolderOfTheRunningProgram) {
    const fs::path directory = GetAppDirectory();
    EXPECT_TRUE(directory.is_absolute());
    // The test program is looked up by its file name, so renaming its build target breaks this
    // check.
    EXPECT_TRUE(fs::is_regular_file(directory / "settings_test"));
}

class ChooseSettingsFileTest : public ::testing::Test {
protected:
    TempFolder folder_;
    // These are paths only. A test that needs app_ on disk creates it, and user_ is left missing.
    // Both are built from folder_, which must therefore be declared first.
    fs::path app_ = folder_ / "app";
    fs::path user_ = folder_ / "user" / "daubwise";
};

TEST_F(ChooseSettingsFileTest, TheProgramsFolderOnlyWhenItAlreadyHoldsTheFile) {
    fs::create_directory(app_);
    EXPECT_EQ(ChooseSettingsFile(app_, user_), user_ / "RazurerIdoru.ini")
        << "a folder the program may write to is not a portable copy by itself";
    EXPECT_EQ(ChooseSettingsFile(app_, {}), fs::path()) << "no place: nothing to write to";
    EXPECT_TRUE(FolderListing(app_).empty());
    EXPECT_FALSE(fs::exists(user_)) << "the folder is made by the first write, not the choice";

    // The same two calls as above with only the file added: its presence alone turns the choice,
    // with or without a user folder.
    WriteFile(app_ / "RazurerIdoru.ini", "[WINDOW]\nEXPANDED=0\n");
    EXPECT_EQ(ChooseSettingsFile(app_, user_), app_ / "RazurerIdoru.ini");
    EXPECT_EQ(ChooseSettingsFile(app_, {}), app_ / "RazurerIdoru.ini");
}

TEST_F(ChooseSettingsFileTest, AReadOnlyPortableCopyKeepsItsFile) {
    fs::create_directory(app_);
    WriteFile(app_ / "RazurerIdoru.ini", "[WINDOW]\nEXPANDED=0\n");
    // Without write permission nothing can be created in the folder, yet the file in it is still
    // the one chosen, not a second one in user_.
    fs::permissions(app_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ChooseSettingsFile(app_, user_), app_ / "RazurerIdoru.ini");
    // Removing the file needs write permission on its folder, so it is given back before the
    // cleanup.
    fs::permissions(app_, fs::perms::owner_all);
}

TEST(XdgSettingsFolder, FollowsTheBaseDirectoryConvention) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_CONFIG_HOME wins and needs no HOME. An empty or relative one counts as unset
    // and leads to .config below HOME; if HOME is not absolute either, there is no folder.
    const Case cases[] = {
        {"/cfg", "/home/ann", "/cfg/daubwise"},
        {"", "/home/ann", "/home/ann/.config/daubwise"},
        {"relative/cfg", "/home/ann", "/home/ann/.config/daubwise"},
        {"/cfg", "", "/cfg/daubwise"},
        {"", "", ""},
        {"", "relative/home", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XdgSettingsFolder(c.xdg, c.home), fs::path(c.expected))
            << "XDG_CONFIG_HOME=" << c.xdg << " HOME=" << c.home;
    }
}

TEST(AppDataSettingsFolder, IsDaubwiseBelowTheRoamingFolder) {
    EXPECT_EQ(AppDataSettingsFolder("/roaming"), fs::path("/roaming/Daubwise"));
    EXPECT_EQ(AppDataSettingsFolder(""), fs::path());
    // A relative folder would depend on the working directory, so it gives no place, as an empty
    // one does.
    EXPECT_EQ(AppDataSettingsFolder("AppData/Roaming"), fs::path());
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again rather than set to an
    // empty text.
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the old value back a second time, perhaps after another test had set its
    // own.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// This test program's folder holds no settings file, as an installed
// program's does not: the environment decides.
TEST(SettingsFilePath, IsInTheUsersFolderOfThisEnvironment) {
    // A file beside the program would win over the environment, and the checks below would test
    // nothing.
    ASSERT_FALSE(fs::exists(GetAppDirectory() / "RazurerIdoru.ini"));
    TempFolder folder;
    {
        // The temporary path ends with this statement; setenv has copied its text by then.
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", (folder / "cfg").c_str());
        const ScopedEnvironment home("HOME", (folder / "home").c_str());
        EXPECT_EQ(SettingsFilePath(), folder / "cfg" / "daubwise" / "RazurerIdoru.ini");
        EXPECT_EQ(SettingsFolder(), folder / "cfg" / "daubwise");
    }
    {
        // Removed outright, or a value from the surrounding session would win over HOME.
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", nullptr);
        const ScopedEnvironment home("HOME", (folder / "home").c_str());
        EXPECT_EQ(SettingsFilePath(),
                  folder / "home" / ".config" / "daubwise" / "RazurerIdoru.ini");
    }
    EXPECT_TRUE(FolderListing(folder.Path()).empty());
}

}  // namespace
}  // namespace dw
