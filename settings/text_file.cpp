#include "settings/text_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "platform/open_file.h"

namespace dw {
namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A new file that nobody else has opened: a random name beside `neighbour`,
// created exclusively so that a stale file of an earlier crash, or a file
// someone placed there, is never reused.
struct NewFile {
    fs::path path;
    FileHandle handle;
};

// The name of a temporary file beside `neighbour`: "." + its name + ".",
// eight hex digits and ".tmp".
std::string TemporaryName(const fs::path& neighbour, unsigned number) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", number);
    return "." + neighbour.filename().string() + suffix;
}

bool IsTemporaryOf(const fs::path& candidate, const fs::path& file) {
    const std::string name = candidate.filename().string();
    const std::string sample = TemporaryName(file, 0);
    if (name.size() != sample.size()) return false;
    const std::size_t digits = sample.size() - 12;  // the first of the eight hex digits
    if (name.compare(0, digits, sample, 0, digits) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0) {
        return false;
    }
    for (std::size_t i = digits; i < digits + 8; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

// Temporary files of this file that a writer killed mid-write left behind.
void RemoveStaleTemporaries(const fs::path& file) {
    std::error_code error;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (IsTemporaryOf(entry.path(), file) && entry.is_regular_file(error)) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& path : stale) fs::remove(path, error);
}

NewFile CreateUniqueFileBeside(const fs::path& neighbour) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path path = neighbour;
        path.replace_filename(TemporaryName(neighbour, static_cast<unsigned>(entropy())));
        if (FileHandle handle{OpenFile(path, "wbx")}) {
            return {std::move(path), std::move(handle)};
        }
        if (errno != EEXIST) break;
    }
    return {};
}

// Removes the file when it goes out of scope unless told to keep it.
class RemoveOnExit {
public:
    explicit RemoveOnExit(fs::path path) : path_(std::move(path)) {}
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;
    ~RemoveOnExit() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    void Keep() { path_.clear(); }

private:
    fs::path path_;
};

// Creates the folder and the missing folders above it. Folders made here
// hold per-user settings, so only their owner may look inside.
bool EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return true;
    if (!EnsureFolder(folder.parent_path())) return false;
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder, error)) return false;
    fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}

}  // namespace

std::optional<std::string> ReadTextFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return std::string{};
    if (error || !fs::is_regular_file(status)) return std::nullopt;

    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

bool ReplaceTextFile(const fs::path& file, std::string_view contents) {
    std::error_code error;
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        target = fs::weakly_canonical(file, error);
        if (error) return false;
    }
    if (!EnsureFolder(target.parent_path())) return false;
    // Renaming over a file needs no right to write it, so a file the user
    // has made read-only has to be checked for first.
    if (fs::exists(target, error) && !FileHandle{OpenFile(target, "ab")}) return false;

    RemoveStaleTemporaries(target);
    NewFile temporary = CreateUniqueFileBeside(target);
    if (!temporary.handle) return false;
    RemoveOnExit cleanup(temporary.path);

    std::FILE* out = temporary.handle.get();
    const bool written = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size() &&
                         std::fflush(out) == 0 && SyncFileToDisk(out);
    // fclose reports the errors that buffered writing could only defer.
    const bool closed = std::fclose(temporary.handle.release()) == 0;
    if (!written || !closed) return false;

    const fs::file_status old = fs::status(target, error);
    if (fs::is_regular_file(old)) fs::permissions(temporary.path, old.permissions(), error);

    if (!RenameReplacing(temporary.path, target)) return false;
    cleanup.Keep();
    // The rename itself is durable only once the folder is.
    SyncFolderToDisk(target.parent_path());
    return true;
}

std::unique_ptr<ExclusiveFileLock> LockTextFile(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    EnsureFolder(folder);
    return std::make_unique<ExclusiveFileLock>(folder);
}

bool CanCreateFilesIn(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return false;
    NewFile probe = CreateUniqueFileBeside(folder / "probe");
    if (!probe.handle) return false;
    probe.handle.reset();
    fs::remove(probe.path, error);
    return true;
}

}  // namespace dw
