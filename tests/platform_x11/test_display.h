// A private X server for tests: Xvfb on a display number it picks itself,
// optionally with the openbox window manager, both ended with the object.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace dw::testing {

// A child process that is asked to end (and then made to) when its owner
// goes.
class ChildProcess {
public:
    // Starts a program found on PATH with the given environment additions;
    // its output is discarded. Null when it cannot be started.
    static std::unique_ptr<ChildProcess> Spawn(const std::vector<std::string>& arguments,
                                               const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool HasExited();

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    bool reaped_ = false;
};

class TestDisplay {
public:
    struct Options {
        std::string screen = "1280x1024x24";
        bool windowManager = false;
        std::vector<std::string> serverArguments;
    };

    // Null with the reason when Xvfb (or openbox, when asked for) cannot be
    // started; tests then skip.
    static std::unique_ptr<TestDisplay> Start(const Options& options, std::string& whyNot);
    ~TestDisplay();

    // ":N", for XOpenDisplay and DISPLAY.
    const std::string& Name() const { return name_; }

private:
    TestDisplay() = default;

    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace dw::testing
