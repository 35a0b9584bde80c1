/*
 * Checks where the program looks for its sound and picture files and which path it settles on. The
 * first test pins the list of folders and its order; the others build real folder trees under a
 * TempFolder and compare the full path returned, so a wrong order and a wrong fallback both show.
 */
#include "settings/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
using settings_testing::TempFolder;
using settings_testing::WriteFile;

TEST(DataDirectories, BesideTheProgramThenTheInstallationsShareFolder) {
    EXPECT_EQ(DataDirectories("/usr/bin"),
              (std::vector<fs::path>{"/usr/bin", "/usr/share/daubwise"}));
    // The trailing slash stays in the first entry, since fs::path treats "bin/" and "bin" as
    // different paths, yet the share folder is still found beside bin and not inside it.
    EXPECT_EQ(DataDirectories("/opt/daubwise/bin/"),
              (std::vector<fs::path>{"/opt/daubwise/bin/", "/opt/daubwise/share/daubwise"}));
}

// Each case lays out a prefix with the program in bin/ and the named files
// present, then asks for one of them.
TEST(FindDataFile, TakesTheFirstFolderThatHoldsTheFile) {
    struct Case {
        const char* what;
        std::vector<std::string> present;  // below the prefix
        std::string name;
        std::string expected;  // below the prefix
    };
    const Case cases[] = {
        {"a build tree or portable copy", {"bin/Quenlow.wav"}, "Quenlow.wav", "bin/Quenlow.wav"},
        {"an installation",
         {"share/daubwise/Quenlow.wav"},
         "Quenlow.wav",
         "share/daubwise/Quenlow.wav"},
        {"a copy beside the program comes first",
         {"bin/Quenlow.wav", "share/daubwise/Quenlow.wav"},
         "Quenlow.wav",
         "bin/Quenlow.wav"},
        {"a picture of the guide in a subfolder",
         {"share/daubwise/guide/start.png"},
         "guide/start.png",
         "share/daubwise/guide/start.png"},
        {"a folder of that name is no file",
         {"bin/Quenlow.wav/x", "share/daubwise/Quenlow.wav"},
         "Quenlow.wav",
         "share/daubwise/Quenlow.wav"},
        {"missing everywhere: the place beside the program",
         {"share/other/Quenlow.wav"},
         "Quenlow.wav",
         "bin/Quenlow.wav"},
    };
    for (const Case& c : cases) {
        TempFolder prefix;
        fs::create_directories(prefix / "bin");
        for (const std::string& file : c.present) {
            // Parents are made for each file, so "bin/Quenlow.wav/x" turns Quenlow.wav itself into
            // a folder, which the search has to pass over.
            fs::create_directories((prefix / file).parent_path());
            WriteFile(prefix / file, "RIFF");
        }
        EXPECT_EQ(FindDataFile(prefix / "bin", c.name), prefix / c.expected) << c.what;
    }
}

TEST(FindDataFile, AnAbsoluteNameStandsAsItIs) {
    TempFolder prefix;
    fs::create_directories(prefix / "share" / "daubwise");
    WriteFile(prefix / "share" / "daubwise" / "ding.wav", "RIFF");
    // A ding.wav lies in the share folder, so a search by the last part of the name alone would
    // return that one.
    EXPECT_EQ(FindDataFile(prefix / "bin", "/elsewhere/ding.wav"), fs::path("/elsewhere/ding.wav"));
}

}  // namespace
}  // namespace dw
