/*
 * Checks CxIOFile over a C stream: position and end of file, who closes a handle passed in, and
 * the value each operation returns when no file is held. The FileHandle in the test owns the
 * stream and closes it.
 */
#include "vision/cx_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace dw {
namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TEST(CxIOFile, SizeKeepsTheCurrentPosition) {
    FileHandle handle(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(handle);
    CxIOFile file(handle.get());
    ASSERT_EQ(file.Write("abcdef", 1, 6), 6u);
    ASSERT_TRUE(file.Seek(2, SEEK_SET));
    EXPECT_EQ(file.Size(), 6);
    EXPECT_EQ(file.Tell(), 2);
    EXPECT_EQ(file.GetC(), 'c');
    // Reading 'c' moved the position from 2 to 3, so the X replaces 'd' and the file becomes
    // abcXef.
    EXPECT_TRUE(file.PutC('X'));
    ASSERT_TRUE(file.Seek(0, SEEK_SET));
    char bytes[7] = {};
    EXPECT_EQ(file.Read(bytes, 1, 6), 6u);
    EXPECT_STREQ(bytes, "abcXef");
    EXPECT_EQ(file.GetC(), -1);
    // The end counts as reached once a read has gone past the last byte, which the GetC above
    // does.
    EXPECT_TRUE(file.Eof());
}

TEST(CxIOFile, AHandleFromTheCallerStaysOpen) {
    FileHandle handle(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(handle);
    {
        CxIOFile file(handle.get());
        EXPECT_TRUE(file.Close());
        EXPECT_FALSE(file.Open("/dev/null", "rb"));  // it still holds the caller's file
    }
    // A write through the raw handle still works after both Close and the destructor have run.
    EXPECT_EQ(std::fputc('z', handle.get()), 'z');
    EXPECT_EQ(std::fflush(handle.get()), 0);
}

TEST(CxIOFile, WithoutAFileEveryOperationFails) {
    CxIOFile file;
    char byte = 0;
    EXPECT_EQ(file.Write("a", 1, 1), 0u);
    EXPECT_EQ(file.Read(&byte, 1, 1), 0u);
    EXPECT_FALSE(file.PutC('a'));
    EXPECT_EQ(file.GetC(), -1);
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Error(), -1);
    EXPECT_FALSE(file.Open("/nonexistent-folder/x", "rb"));
}

}  // namespace
}  // namespace dw
