// The settings file on Windows: replaced through a flushed temporary file
// renamed over it, stale temporaries of a killed writer removed, and the
// lock of the folder held by one writer at a time; the folder itself below
// %APPDATA%.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "settings/app_paths.h"
#include "settings/config_file.h"
#include "settings/text_file.h"

namespace dw::testing {
namespace {
namespace fs = std::filesystem;

class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder() {
        folder_ = fs::temp_directory_path() /
                  ("daubwise-settings-" + std::to_string(GetCurrentProcessId()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~SettingsFolder() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    static void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST(GetAppDirectory, IsTheFolderOfTheRunningProgram) {
    const fs::path directory = GetAppDirectory();
    EXPECT_TRUE(directory.is_absolute()) << directory.string();
    EXPECT_TRUE(fs::is_regular_file(directory / "platform_win32_test.exe")) << directory.string();
}

// The test program's folder holds no settings file, as an installed
// program's does not: the settings go below %APPDATA%.
TEST_F(SettingsFolder, IsDaubwiseBelowAppDataWithoutAPortableFile) {
    ASSERT_FALSE(fs::exists(GetAppDirectory() / kSettingsFileName));
    const wchar_t* old = _wgetenv(L"APPDATA");
    const std::wstring saved = old ? old : L"";
    _wputenv_s(L"APPDATA", folder_.wstring().c_str());
    EXPECT_EQ(SettingsFilePath(), folder_ / L"Daubwise" / L"RazurerIdoru.ini");
    EXPECT_TRUE(Listing().empty()) << "the folder is made by the first write";
    EXPECT_TRUE(CConfig().WriteInt("WINDOW", "EXPANDED", 1));
    EXPECT_NE(Read(folder_ / L"Daubwise" / L"RazurerIdoru.ini").find("EXPANDED=1"),
              std::string::npos);
    _wputenv_s(L"APPDATA", saved.c_str());
}

TEST_F(SettingsFolder, ReplacesAnExistingFileAndLeavesNoTemporary) {
    const fs::path file = folder_ / "RazurerIdoru.ini";
    ASSERT_TRUE(ReplaceTextFile(file, "first\r\n"));
    // A second replace renames over a file that exists, which a plain
    // rename on Windows refuses.
    ASSERT_TRUE(ReplaceTextFile(file, "second\r\n"));
    EXPECT_EQ(Read(file), "second\r\n");
    EXPECT_EQ(ReadTextFile(file), std::optional<std::string>("second\r\n"));
    EXPECT_EQ(Listing(), std::set<std::string>{"RazurerIdoru.ini"});
}

TEST_F(SettingsFolder, StaleTemporaryOfAKilledWriterIsRemoved) {
    const fs::path file = folder_ / "RazurerIdoru.ini";
    Write(file, "[OPTIONS]\r\nPlaySpeed=700\r\n");
    Write(folder_ / ".RazurerIdoru.ini.0badc0de.tmp", "[OPTIONS]\r\nPlay");
    Write(folder_ / ".other.ini.0badc0de.tmp", "x");

    EXPECT_TRUE(CConfig(file).WriteInt("WINDOW", "EXPANDED", 0));
    // ".lock" is the file through which the folder is locked on Windows.
    EXPECT_EQ(Listing(),
              (std::set<std::string>{"RazurerIdoru.ini", ".other.ini.0badc0de.tmp", ".lock"}));
    EXPECT_EQ(CConfig(file).ReadInt("OPTIONS", "PlaySpeed", 0), 700);
    EXPECT_EQ(CConfig(file).ReadInt("WINDOW", "EXPANDED", 1), 0);
}

TEST_F(SettingsFolder, OneLockHolderAtATime) {
    const fs::path file = folder_ / "RazurerIdoru.ini";
    std::unique_ptr<ExclusiveFileLock> first = LockTextFile(file);
    ASSERT_TRUE(first->Held());

    std::atomic<bool> secondHeld{false};
    std::thread second([&] {
        const std::unique_ptr<ExclusiveFileLock> lock = LockTextFile(file);
        secondHeld.store(lock->Held());
    });
    Sleep(300);
    EXPECT_FALSE(secondHeld.load()) << "the second lock did not wait for the first";
    first.reset();
    second.join();
    EXPECT_TRUE(secondHeld.load());
}

}  // namespace
}  // namespace dw::testing
