// The user guide's settings table against the settings file the program
// really writes: every key is there, with the default it really has.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settings/program_options.h"
#include "settings/settings_keys.h"
#include "tests/app/controller_fixture.h"

namespace dw::testing {
namespace {

std::string Guide() {
    std::ifstream file(DAUBWISE_USER_GUIDE);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The table row that names "[section] key", or "" when there is none.
std::string RowOf(const std::string& guide, std::string_view section, std::string_view key) {
    const std::string name = "<code>[" + std::string(section) + "] " + std::string(key) + "</code>";
    const auto at = guide.find(name);
    if (at == std::string::npos) return "";
    const auto start = guide.rfind("<tr>", at);
    return guide.substr(start, guide.find("</tr>", at) - start);
}

// The last cell of a row: the default.
std::string DefaultCell(const std::string& row) {
    const auto start = row.rfind("<td>") + 4;
    std::string cell = row.substr(start, row.find("</td>", start) - start);
    for (const std::string tag : {"<code>", "</code>"})
        for (auto at = cell.find(tag); at != std::string::npos; at = cell.find(tag))
            cell.erase(at, tag.size());
    return cell;
}

TEST_F(ControllerTest, TheGuideNamesEveryKeyWithItsDefault) {
    const std::string guide = Guide();
    ASSERT_FALSE(guide.empty()) << DAUBWISE_USER_GUIDE;
    // Everything the window writes: the options as OK saves them (here
    // their defaults), the collapsed state and the window's place.
    ASSERT_TRUE(ProgramOptions{}.Save(CConfig(settings_)));
    CRazurerIdoruDlg& dialog = Open();
    dialog.OnCollapse();
    dialog.OnClose();
    const CConfig written(settings_);

    std::vector<std::string> keys, values;
    written.ReadSection(kOptionsSection, keys, values);
    ASSERT_EQ(keys.size(), 15u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string row = RowOf(guide, kOptionsSection, keys[i]);
        ASSERT_FALSE(row.empty()) << keys[i] << " is not in the guide";
        EXPECT_EQ(DefaultCell(row), values[i]) << keys[i];
    }
    // Read only: the slider's step.
    EXPECT_EQ(DefaultCell(RowOf(guide, kOptionsSection, kPlaySpeedMinKey)),
              std::to_string(kDefaultPlaySpeedMin));

    written.ReadSection(kWindowSection, keys, values);
    ASSERT_EQ(keys.size(), 3u);
    for (const std::string& key : keys)
        EXPECT_FALSE(RowOf(guide, kWindowSection, key).empty()) << key << " is not in the guide";
    EXPECT_EQ(DefaultCell(RowOf(guide, kWindowSection, kExpandedKey)),
              std::to_string(kDefaultExpanded));
    EXPECT_NE(guide.find("<code>[" + std::string(kRoomsSection) + "]</code>"), std::string::npos);
}

}  // namespace
}  // namespace dw::testing
