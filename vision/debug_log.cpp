#include "vision/debug_log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace dw {
namespace {

// Several parts of a run keep a log on the same file (the pack loader, the
// play step, the glyph dump); the run's first line, whichever part writes
// it, is the one that clears the file. Lines from the play thread and the
// window's thread go through the same lock.
std::mutex logMutex;
std::set<std::filesystem::path> startedFiles;

}  // namespace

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

    const std::lock_guard lock(logMutex);
    std::error_code ignored;
    if (startedFiles.insert(std::filesystem::absolute(file_, ignored).lexically_normal()).second) {
        std::filesystem::remove(file_, ignored);
        if (file_.has_parent_path())
            std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    std::ofstream out(file_, std::ios::app);
    if (out) out << line << '\n';
}

}  // namespace dw
