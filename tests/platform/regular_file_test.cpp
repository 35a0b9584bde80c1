/*
 * Runs ReadRegularFile against real paths and checks its two outcomes: an empty problem with the
 * complete bytes, or a problem text with no bytes at all. The fixture gives each test a fresh
 * temporary folder, and the cases cover sizes around the limit and paths that are not readable
 * regular files.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace dw {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("daubwise-regular-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run left behind, since the folder's name depends only
        // on the test's name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path WriteBytes(const std::string& name, std::size_t count) {
        const fs::path file = folder_ / name;
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << std::string(count, 'x');
        return file;
    }

    fs::path folder_;
};

TEST_F(RegularFileTest, ReadsAFileUpToTheLimitWhole) {
    struct Case {
        std::size_t size;
        std::uintmax_t limit;
        bool read;
    };
    for (const Case c : {Case{0, 0, true}, Case{10, 10, true}, Case{11, 10, false},
                         Case{5000, 4999, false}, Case{70000, 70000, true}}) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        const RegularFileContents contents = ReadRegularFile(WriteBytes("f", c.size), c.limit);
        if (c.read) {
            EXPECT_EQ(contents.problem, "");
            EXPECT_EQ(contents.bytes.size(), c.size);
        } else {
            EXPECT_EQ(contents.problem, "it is larger than " + std::to_string(c.limit) + " bytes");
            EXPECT_TRUE(contents.bytes.empty());
        }
    }
}

TEST_F(RegularFileTest, NamesWhatItDoesNotRead) {
    fs::create_directory(folder_ / "folder");
    struct Case {
        fs::path file;
        const char* problem;
    };
    for (const Case& c : {
             Case{folder_ / "missing", "it cannot be opened"},
             Case{folder_ / "folder", "it is a folder"},
             Case{"/dev/zero", "it is not a regular file (a FIFO, a device or a socket)"},
         }) {
        // /dev/zero supplies bytes without end, so it has to be refused for its kind, with its own
        // message, and not for passing the 1 MiB limit.
        const RegularFileContents contents = ReadRegularFile(c.file, 1 << 20);
        EXPECT_EQ(contents.problem, c.problem) << c.file;
        EXPECT_TRUE(contents.bytes.empty()) << c.file;
    }
}

}  // namespace
}  // namespace dw
