#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "tools/daubwise-cli/x11_run.h"

namespace dw::cli {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct NoX11Case {
    const char* waylandDisplay;
    const char* expectedWord;
};

class CliWithoutX11 : public ::testing::TestWithParam<NoX11Case> {};

TEST_P(CliWithoutX11, SaysWhyInOneLineAndExitsTwo) {
    const ScopedVariable display("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", GetParam().waylandDisplay);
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
        EXPECT_EQ(said.rfind("daubwise-cli: ", 0), 0u) << said;
        EXPECT_NE(said.find(GetParam().expectedWord), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, CliWithoutX11,
                         ::testing::Values(NoX11Case{nullptr, "DISPLAY"},
                                           NoX11Case{"wayland-0", "Wayland"}));

}  // namespace
}  // namespace dw::cli
