// The diagnostic log "DebugLog.txt", in which the unknown-glyph dump writes
// the encoding of every glyph it saves.
#pragma once

#include <filesystem>

namespace dw {

inline constexpr const char* kDebugLogName = "DebugLog.txt";

class DebugLog {
public:
    // `file` is the log's full path; an empty path writes nothing.
    explicit DebugLog(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    // Formats one line (printf-style, at most 65,535 characters) and appends
    // it with a line break. The first line the process writes to a file
    // first deletes it, so the log holds one run only; later lines, from this
    // log or any other on the same file, are appended. A log that cannot be
    // written is skipped silently: diagnostics must never disturb the
    // program.
    [[gnu::format(printf, 2, 3)]] void WriteDebugLog(const char* format, ...);

private:
    std::filesystem::path file_;
};

}  // namespace dw
