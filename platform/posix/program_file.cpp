/*
 * Finds the executable through Linux's /proc/self/exe link and the settings folder through two
 * environment variables.
 */
#include "platform/program_file.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/user_settings_folder.h"

namespace dw {
namespace {

std::string_view Environment(const char* name) {
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path RunningProgramFile() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

std::filesystem::path UserSettingsFolder() {
    return XdgSettingsFolder(Environment("XDG_CONFIG_HOME"), Environment("HOME"));
}

}  // namespace dw
