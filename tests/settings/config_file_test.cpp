/*
 * Checks CConfig against real files: what a read gives for missing or odd input, and what a write
 * leaves on disk when it succeeds or fails. Most tests plant a file, call the config and then
 * compare the file's whole text, often with a listing of its folder, so that a temporary file left
 * behind shows too. The failure tests share one rule: a write that returns false leaves what was
 * there as it was.
 */
#include "settings/config_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "test_files.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using settings_testing::FolderListing;
using settings_testing::ReadFile;
using settings_testing::WriteFile;

using CConfigTest = settings_testing::SettingsFileTest;

TEST_F(CConfigTest, MissingFileGivesDefaultsAndIsNotCreatedByReading) {
    // Filled beforehand, and to different lengths, to show that ReadSection clears both lists even
    // when it finds nothing.
    std::vector<std::string> names{"stale"};
    std::vector<std::string> values{"stale", "more"};
    EXPECT_EQ(config_.ReadInt("OPTIONS", "PlaySpeed", 1000), 1000);
    EXPECT_EQ(config_.ReadString("OPTIONS", "SoundFile", "Quenlow.wav"), "Quenlow.wav");
    EXPECT_EQ(config_.ReadSection("PogoRooms", names, values), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(FolderListing(folder_.Path()).empty());
}

TEST_F(CConfigTest, ReadsIntegersAsLeadingDecimalNumbersElseTheDefault) {
    struct Case {
        const char* line;
        int expected;
    };
    // No line below spells -7, so this result can only mean that the default was used.
    constexpr int kDefault = -7;
    // Digits count up to the first other character: "1500ms" gives 1500 and "0x10" gives 0,
    // stopping at the x. A number beyond int, such as 2147483648, one above the largest, gives the
    // default and is not clamped.
    const Case cases[] = {
        {"N=1500", 1500},
        {"N =  42  ", 42},
        {"N=-3", -3},
        {"N=+5", 5},
        {"N=1500ms", 1500},
        {"N=1.5", 1},
        {"N=0x10", 0},
        {"N=2147483647", std::numeric_limits<int>::max()},
        {"N=-2147483648", std::numeric_limits<int>::min()},
        {"N=2147483648", kDefault},
        {"N=99999999999999999999", kDefault},
        {"N=fast", kDefault},
        {"N=", kDefault},
        {"N", kDefault},
        {"N=+-1", kDefault},
        {"N=- 1", kDefault},
        {"N=\x01\x02", kDefault},
    };
    for (const Case& c : cases) {
        WriteFile(file_, std::string("[OPTIONS]\n") + c.line + "\n");
        // Section and key are asked for in lower case on purpose, as names match in either case.
        // One config_ serves every case while the file changes under it, so each read must look at
        // the file anew.
        EXPECT_EQ(config_.ReadInt("options", "n", kDefault), c.expected) << c.line;
    }
}

TEST_F(CConfigTest, ReadSectionSplitsEntriesAtTheFirstEqualsSign) {
    WriteFile(file_,
              "[PogoRooms]\r\n"
              "Bingo Lobby=https://pogo.example/room?id=7&lang=en\r\n"
              "Caption only\r\n"
              "[WINDOW]\r\n"
              "EXPANDED=0\r\n");
    std::vector<std::string> names{"stale"};
    std::vector<std::string> values;
    // A line without an equals sign still counts, with an empty value, so names and values stay in
    // step by index. The address keeps its own equals signs, and the carriage returns are dropped.
    ASSERT_EQ(config_.ReadSection("PogoRooms", names, values), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"Bingo Lobby", "Caption only"}));
    EXPECT_EQ(values, (std::vector<std::string>{"https://pogo.example/room?id=7&lang=en", ""}));
}

TEST_F(CConfigTest, FirstWriteCreatesTheFileAndItsFoldersOwnerOnly) {
    const fs::path nested = folder_ / "config" / "daubwise" / "RazurerIdoru.ini";
    const CConfig config(nested);
    ASSERT_TRUE(config.WriteInt("WINDOW", "EXPANDED", 0));
    ASSERT_TRUE(config.WriteString("OPTIONS", "SoundFile", "ding.wav"));
    // The second section is set off by a blank line, and the first write's text stays in front of
    // it.
    EXPECT_EQ(ReadFile(nested), "[WINDOW]\nEXPANDED=0\n\n[OPTIONS]\nSoundFile=ding.wav\n");
    EXPECT_EQ(config.ReadInt("window", "expanded", 1), 0);
    // Both folders were missing, so both have to be made with access for the owner alone, not just
    // the last one.
    for (const fs::path& made : {folder_ / "config", folder_ / "config" / "daubwise"}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(FolderListing(nested.parent_path()), std::set<std::string>{"RazurerIdoru.ini"});
}

TEST_F(CConfigTest, ReplacingKeepsPermissionsAndSymbolicLinks) {
    const fs::path real = folder_ / "dotfiles" / "daubwise.ini";
    fs::create_directory(real.parent_path());
    WriteFile(real, "[OPTIONS]\nPlaySpeed=150\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, file_);

    // Renaming a new file onto file_ would put a plain file in place of the link, so the write has
    // to go to the link's target.
    ASSERT_TRUE(config_.WriteInt("OPTIONS", "PlaySpeed", 1000));
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(ReadFile(real), "[OPTIONS]\nPlaySpeed=1000\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Looks in the target's folder, where a temporary file for the replacement would have been
    // left.
    EXPECT_EQ(FolderListing(real.parent_path()), std::set<std::string>{"daubwise.ini"});
}

TEST_F(CConfigTest, WriteStringsStoresAllOrNothing) {
    const std::string old = "; mine\n[OPTIONS]\nA=1\n";
    WriteFile(file_, old);
    // "B=C" cannot be a key: the line "B=C=3" would read back as key B with the value "C=3". The
    // good pairs on either side of it must not be stored either.
    EXPECT_FALSE(config_.WriteStrings("OPTIONS", {{"A", "2"}, {"B=C", "3"}, {"D", "4"}}));
    EXPECT_EQ(ReadFile(file_), old);

    ASSERT_TRUE(config_.WriteStrings("OPTIONS", {{"A", "2"}, {"D", "4"}}));
    // A known key changes in its place, a new one goes to the end of the section, and the comment
    // line stays.
    EXPECT_EQ(ReadFile(file_), "; mine\n[OPTIONS]\nA=2\nD=4\n");
}

// A value that would break the line apart must not slip a key of its own
// (here a play speed) into the file.
TEST_F(CConfigTest, RefusesValuesWithLineBreaks) {
    EXPECT_FALSE(config_.WriteString("OPTIONS", "SoundFile", "x.wav\n[OPTIONS]\nPlaySpeed=1"));
    EXPECT_FALSE(fs::exists(file_));
}

// Lowers the largest file this process may write, the way a full disk cuts a
// write short, and puts the limit back when it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which ends the process by default; when it is
        // ignored, the write fails with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again,
        // and the destructor would fail to restore it.
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler: the other way round, a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(CConfigTest, AFullDiskLeavesTheOldFileAsItWas) {
    const std::string old = "[OPTIONS]\nPlaySpeed=150\n";
    WriteFile(file_, old);
    // Declared outside the block so that the result is checked after the limit is lifted; the
    // test's own output may go to a file and would be cut as well.
    bool written = true;
    {
        // The old text is 24 bytes and fits, while the new one is over 10,000, so the write fails
        // partway.
        FileSizeLimit limit(64);
        written = config_.WriteString("OPTIONS", "SoundFile", std::string(10'000, 's'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(file_), old);
    EXPECT_EQ(FolderListing(folder_.Path()), std::set<std::string>{"RazurerIdoru.ini"});
}

TEST_F(CConfigTest, AnUnreadableFileIsNeverOverwritten) {
    // A folder in the file's place cannot be read as a file even by root, whom permission bits
    // would not stop.
    fs::create_directory(file_);
    WriteFile(file_ / "inside", "keep");
    EXPECT_EQ(config_.ReadInt("OPTIONS", "PlaySpeed", 1000), 1000);
    // Writing means reading the old text first. If a failed read passed for an empty file, this
    // one key would replace everything.
    EXPECT_FALSE(config_.WriteInt("OPTIONS", "PlaySpeed", 500));
    EXPECT_EQ(ReadFile(file_ / "inside"), "keep");
}

TEST_F(CConfigTest, AFileMadeReadOnlyIsNotReplaced) {
    WriteFile(file_, "[OPTIONS]\nPlaySpeed=150\n");
    fs::permissions(file_, fs::perms::owner_read);
    // Opened for appending, so that the probe does not empty the file when it succeeds.
    if (std::ofstream(file_, std::ios::app)) GTEST_SKIP() << "permission bits do not bind root";
    // Replacing a file by renaming needs write permission on the folder only, so the file's own
    // read-only bit has to be respected on purpose.
    EXPECT_FALSE(config_.WriteInt("OPTIONS", "PlaySpeed", 1000));
    EXPECT_EQ(ReadFile(file_), "[OPTIONS]\nPlaySpeed=150\n");
}

TEST_F(CConfigTest, AFolderThatCannotBeMadeFailsTheWrite) {
    WriteFile(folder_ / "not-a-folder", "x");
    // The parent is a plain file, so no folder can be made there, and it must not be removed to
    // make room.
    const CConfig config(folder_ / "not-a-folder" / "RazurerIdoru.ini");
    EXPECT_FALSE(config.WriteInt("WINDOW", "EXPANDED", 0));
    EXPECT_EQ(ReadFile(folder_ / "not-a-folder"), "x");
}

}  // namespace
}  // namespace dw
