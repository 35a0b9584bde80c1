// A program the tests start, in a process group of its own; ended (the
// whole group, SIGTERM) and reaped when its owner goes.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace dw::testing {

class ChildProcess {
public:
    // Starts `arguments` (the program first) with the test's environment
    // plus `extraEnvironment` ("NAME=value"). Null process on failure.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& extraEnvironment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The exit status when the process has ended, without waiting.
    std::optional<int> ExitStatus();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace dw::testing
