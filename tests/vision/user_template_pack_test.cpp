/*
 * Checks how a folder of BMP files in the settings directory replaces compiled-in templates. The
 * fixture gives each test its own settings directory, writes pictures into the pack folder and
 * reads back the debug log. LoadUserPack returns the ids it took and also installs the pack for
 * the whole process, where LoadTemplateImage and CExtBitmap then find it. For that reason the pack
 * must be emptied after each test. Files that can't be used must leave the others unaffected.
 */
#include "vision/user_template_pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "image_fixtures.h"
#include "vision/ext_bitmap.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Tests call Write first, then LoadUserPack, then look at the log and the installed pack.
class UserTemplatePackTest : public testing::Test {
protected:
    void SetUp() override {
        settings_ = fs::temp_directory_path() /
                    ("daubwise-pack-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run with the same process id would add files and log
        // lines.
        fs::remove_all(settings_);
        fs::create_directories(Folder());
    }
    void TearDown() override {
        // The installed pack outlives the fixture, so without this a later test in the same
        // process would still see these templates.
        InstallUserPack({});
        fs::remove_all(settings_);
    }

    fs::path Folder() const { return settings_ / kUserPackFolderName; }

    // A failed ASSERT in here ends only this helper, and the calling test runs on with the failure
    // recorded.
    void Write(const std::string& name, int width, int height, int bits = 24) {
        CxImage image = test::PatternImage(width, height, bits);
        ASSERT_TRUE(image.SaveToFile(Folder() / name, CXIMAGE_FORMAT_BMP)) << name;
    }

    // A file that can't be opened reads as the empty text.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path settings_;
};

// Three groups of files lie side by side: three that fit, four that carry an id but can't be used,
// and four whose names name no template. Only the middle group is logged.
TEST_F(UserTemplatePackTest, TakesFilesThatFitAndLogsOneLinePerFileThatDoesNot) {
    Write("151.bmp", 11, 11);     // the compiled-in size
    Write("1905.bmp", 6, 13);     // within the token digits' sizes
    Write("4301.bmp", 11, 9);     // within the called numbers' sizes
    Write("152.bmp", 11, 11);     // wrong size: 7 x 23
    Write("3007.bmp", 19, 10);    // too wide for a cell number
    Write("5032.bmp", 15, 2, 8);  // right size, wrong depth
    std::ofstream(Folder() / "2001.bmp") << "not a picture";
    Write("9999.bmp", 4, 4);    // no such id: ignored
    Write("4200.bmp", 12, 9);   // no such id either
    Write("0151.bmp", 11, 11);  // not an id's name
    std::ofstream(Folder() / "notes.txt") << "x";

    DebugLog log(settings_ / kDebugLogName);
    // The ids are expected in ascending order.
    EXPECT_EQ(LoadUserPack(settings_, log), (std::vector<int>{151, 1905, 4301}));

    const std::string text = Read(settings_ / kDebugLogName);
    // One line each for 152, 3007, 5032 and 2001. The names 9999, 4200, 0151 and notes.txt must
    // stay silent.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;
    for (const char* expected :
         {"152.bmp: it is 11 x 11 pixels, not 7 x 23",
          "3007.bmp: it is 19 x 10 pixels, not 8 x 6 to 18 x 10",
          "5032.bmp: it has 8 bits per pixel, not 24", "2001.bmp: it is not a BMP file"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// What may stand under a template's name besides a picture: each is skipped
// with one log line, and start-up neither stops nor waits nor reads on.
struct BadFileCase {
    // `what` labels the case in failure output, `make` creates the bad entry at the given path,
    // and `logged` is the start of the reason expected after the file name.
    const char* what;
    std::function<void(const fs::path& file)> make;
    const char* logged;
};

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so the kind of
// file has to be known before its contents are read.
TEST_F(UserTemplatePackTest, SkipsWhatIsNotASmallRegularFile) {
    const BadFileCase cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder"},
        {"a FIFO no one writes",
         [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "it is not a regular file"},
        {"a link to an endless device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"larger than any template",
         [](const fs::path& file) {
             std::ofstream{file};
             // Growing the empty file gives it a size of 1048576 bytes without writing any picture
             // data.
             fs::resize_file(file, 1 << 20);
         },
         "it is larger than"},
        {"empty", [](const fs::path& file) { std::ofstream{file}; }, "it is not a BMP file"},
        {"a picture cut short",
         [this](const fs::path& file) {
             Write(file.filename().string(), 11, 11);
             // Half the length keeps the start of a real BMP, so the loader must notice that the
             // rest is absent.
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         "it is not a BMP file"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the whole settings directory also removes the previous case's log, so the count
        // of one line below belongs to this case alone.
        fs::remove_all(settings_);
        fs::create_directories(Folder());
        Write("152.bmp", 7, 23);  // a good one beside it is still taken
        c.make(Folder() / "151.bmp");

        DebugLog log(settings_ / kDebugLogName);
        EXPECT_EQ(LoadUserPack(settings_, log), (std::vector<int>{152}));
        const std::string text = Read(settings_ / kDebugLogName);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find("151.bmp: " + std::string(c.logged)), std::string::npos) << text;
    }
}

TEST_F(UserTemplatePackTest, TemplatesComeFromThePackAndTheRestStaysCompiledIn) {
    Write("151.bmp", 11, 11);
    DebugLog log(settings_ / kDebugLogName);
    LoadUserPack(settings_, log);

    const PixelImage user = LoadTemplateImage(151);
    // Find returns a pointer to the installed picture. Dereferencing it relies on 151 having been
    // taken.
    EXPECT_EQ(user, *InstalledUserPack().Find(151));
    // The compiled-in 151 has the same size, so only different pixels prove that the user's
    // picture was used.
    EXPECT_NE(user, LoadCompiledImage(151));
    EXPECT_EQ(LoadTemplateImage(152), LoadCompiledImage(152));
    CExtBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromResource(151));
    // Loading by resource id must go through the pack as well, not just LoadTemplateImage.
    EXPECT_EQ(bitmap.PixelAt(3, 4), user.ColourAt(3, 4));

    // Installing an empty pack brings the compiled-in picture back without a restart.
    InstallUserPack({});
    EXPECT_EQ(LoadTemplateImage(151), LoadCompiledImage(151));
}

TEST_F(UserTemplatePackTest, AMissingFolderIsAnEmptyPackAndNoLog) {
    // SetUp creates the folder, so it has to be removed again here.
    fs::remove_all(Folder());
    DebugLog log(settings_ / kDebugLogName);
    EXPECT_TRUE(LoadUserPack(settings_, log).empty());
    // The log file must not even be created, although a DebugLog was set up for it.
    EXPECT_FALSE(fs::exists(settings_ / kDebugLogName));
}

}  // namespace
}  // namespace dw
