#include "vision/debug_log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace dw {

DebugLog::DebugLog(std::filesystem::path file) : file_(std::move(file)) {}

void DebugLog::WriteDebugLog(const char* format, ...) {
    if (file_.empty()) return;

    std::string line(65536, '\0');
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    if (length < 0) return;
    line.resize(std::min(static_cast<std::size_t>(length), line.size() - 1));

    std::error_code ignored;
    if (!started_) {
        started_ = true;
        std::filesystem::remove(file_, ignored);
        if (file_.has_parent_path())
            std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    std::ofstream out(file_, std::ios::app);
    if (out) out << line << '\n';
}

}  // namespace dw
