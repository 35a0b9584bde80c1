/*
 * Runs a printf-style file logger against real files and compares the whole text of the file
 * afterwards. The fixture names a folder after the process id and the test, and removes it before
 * and after. A log starts afresh once per process, so one test forks a child to play the earlier
 * run.
 */
#include "vision/debug_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace dw {
namespace {

class DebugLogTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder is only named here, not created, so the first write has to create it.
        folder_ = std::filesystem::temp_directory_path() /
                  ("daubwise-log-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files under the same name, and they would
        // be read as log text.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(DebugLogTest, FirstLineOfARunReplacesTheOldLogThenLinesAreAppended) {
    const auto file = folder_ / kDebugLogName;
    // The earlier run is another process.
    const pid_t earlierRun = ::fork();
    ASSERT_GE(earlierRun, 0);
    if (earlierRun == 0) {
        // The child leaves through _exit, so it neither goes on with the tests nor runs TearDown,
        // which would delete the file the parent reads next.
        DebugLog(file).WriteDebugLog("old %d", 1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(earlierRun, &status, 0), earlierRun);
    ASSERT_EQ(Read(file), "old 1\n");

    DebugLog log(file);
    log.WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", 0xABCDEFu, 2, ",1,0,-1");
    log.WriteDebugLog("second");
    EXPECT_EQ(Read(file), "case 0xabcdef: return 'new lett 2' ; ,1,0,-1\nsecond\n");
}

TEST_F(DebugLogTest, AnotherLogOnTheSameFileKeepsTheRunsEarlierLines) {
    // The pack loader writes first, the play step later, each with its own log.
    const auto file = folder_ / kDebugLogName;
    DebugLog packLoader(file);
    packLoader.WriteDebugLog("pack: skipped %s", "1234.bmp");
    // The extra "." changes the path's text but not the file, so a plain comparison of paths would
    // take this for a new log and wipe the first line.
    DebugLog playStep(folder_ / "." / kDebugLogName);
    playStep.WriteDebugLog("screen copies: %s", "reuse stopped");
    packLoader.WriteDebugLog("last");
    EXPECT_EQ(Read(file), "pack: skipped 1234.bmp\nscreen copies: reuse stopped\nlast\n");
}

TEST_F(DebugLogTest, CutsALineAtTheBufferSize) {
    const auto file = folder_ / kDebugLogName;
    DebugLog log(file);
    const std::string longText(70000, 'x');
    log.WriteDebugLog("%s", longText.c_str());
    // Of the 70000 characters 65535 remain, and the newline comes on top of them.
    EXPECT_EQ(Read(file), std::string(65535, 'x') + "\n");
}

TEST_F(DebugLogTest, AnUnwritableLogIsSkippedSilently) {
    std::filesystem::create_directories(folder_);
    // A regular file stands where the log's folder would have to be, so the log cannot be created.
    std::ofstream(folder_ / "file") << "not a folder";
    DebugLog log(folder_ / "file" / kDebugLogName);
    log.WriteDebugLog("lost");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "file" / kDebugLogName));

    // Nothing is checked afterwards: it is enough that a write to an empty path returns.
    DebugLog noFile{std::filesystem::path()};
    noFile.WriteDebugLog("lost");
}

}  // namespace
}  // namespace dw
