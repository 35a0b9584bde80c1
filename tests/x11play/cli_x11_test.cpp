/*
 * Checks that the command line tool, run for X11 with no X display, fails with exit code 2, prints
 * nothing to the normal output and gives one line of explanation. Each case sets the Wayland
 * variable differently and names a word the explanation must contain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/platform_x11/scoped_variable.h"
#include "tools/daubwise-cli/x11_run.h"

namespace dw::cli {
namespace {

struct NoX11Case {
    // Null means the variable is unset.
    const char* waylandDisplay;
    const char* expectedWord;
};

// GoogleTest calls this to print a failing case. Streaming a null char pointer is undefined, hence
// the substitute text.
void PrintTo(const NoX11Case& c, std::ostream* out) {
    *out << "WAYLAND_DISPLAY=" << (c.waylandDisplay ? c.waylandDisplay : "(unset)");
}

class CliWithoutX11 : public ::testing::TestWithParam<NoX11Case> {};

TEST_P(CliWithoutX11, SaysWhyInOneLineAndExitsTwo) {
    const testing::ScopedVariable display("DISPLAY", nullptr);
    const testing::ScopedVariable wayland("WAYLAND_DISPLAY", GetParam().waylandDisplay);
    // Both commands must fail alike, before either writes any output.
    for (Command command : {Command::Read, Command::Play}) {
        Options options;
        options.command = command;
        options.desktop = Desktop::X11;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunOnX11(options, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(said.rfind("daubwise-cli: ", 0), 0u) << said;
        EXPECT_NE(said.find(GetParam().expectedWord), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, CliWithoutX11,
                         ::testing::Values(NoX11Case{nullptr, "DISPLAY"},
                                           NoX11Case{"wayland-0", "Wayland"}),
                         [](const auto& test) {
                             // Test names may hold only letters and digits, so the value
                             // "wayland-0" itself cannot serve as the name.
                             return std::string(test.param.waylandDisplay ? "Wayland"
                                                                          : "NoDisplay");
                         });

}  // namespace
}  // namespace dw::cli
