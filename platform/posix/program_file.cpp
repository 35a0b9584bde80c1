#include "platform/program_file.h"

#include <system_error>

namespace dw {

std::filesystem::path RunningProgramFile() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

}  // namespace dw
