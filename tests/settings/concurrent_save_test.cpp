// Two programs saving the settings file at once, and a writer that died in
// the middle of a write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "settings/config_file.h"
#include "test_files.h"

namespace dw {
namespace {

using settings_testing::FolderListing;
using settings_testing::WriteFile;

constexpr int kWritesPerProcess = 150;

// Each child process writes keys of its own, one write each; the parent
// waits for both. Every key of both must be in the file at the end.
TEST(ConcurrentSave, TwoProcessesSavingAtOnceLoseNothing) {
    settings_testing::TempFolder folder;
    const auto file = folder / "RazurerIdoru.ini";
    pid_t children[2] = {};
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            CConfig config(file);
            bool ok = true;
            for (int i = 0; i < kWritesPerProcess; ++i) {
                ok = config.WriteInt("OPTIONS",
                                     "p" + std::to_string(child) + "_" + std::to_string(i), i) &&
                     ok;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const CConfig config(file);
    int lost = 0;
    for (int child = 0; child < 2; ++child) {
        for (int i = 0; i < kWritesPerProcess; ++i) {
            const std::string key = "p" + std::to_string(child) + "_" + std::to_string(i);
            if (config.ReadInt("OPTIONS", key, -1) != i) ++lost;
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(FolderListing(folder.Path()), std::set<std::string>{"RazurerIdoru.ini"});
}

TEST(ConcurrentSave, TemporaryFileOfAKilledWriterIsRemovedAtTheNextWrite) {
    settings_testing::TempFolder folder;
    const auto file = folder / "RazurerIdoru.ini";
    WriteFile(file, "[OPTIONS]\nPlaySpeed=700\n");
    // What a writer killed mid-write leaves, next to files that are not ours.
    WriteFile(folder / ".RazurerIdoru.ini.0badc0de.tmp", "[OPTIONS]\nPlay");
    WriteFile(folder / ".RazurerIdoru.ini.notours.tmp", "x");
    WriteFile(folder / ".other.ini.0badc0de.tmp", "x");
    WriteFile(folder / "RazurerIdoru.ini.0badc0de.tmp", "x");

    EXPECT_TRUE(CConfig(file).WriteInt("WINDOW", "EXPANDED", 0));
    EXPECT_EQ(FolderListing(folder.Path()),
              (std::set<std::string>{"RazurerIdoru.ini", ".RazurerIdoru.ini.notours.tmp",
                                     ".other.ini.0badc0de.tmp", "RazurerIdoru.ini.0badc0de.tmp"}));
    EXPECT_EQ(CConfig(file).ReadInt("OPTIONS", "PlaySpeed", 0), 700);
}

}  // namespace
}  // namespace dw
