#include "settings/config_file.h"

#include <charconv>
#include <optional>

#include "settings/app_paths.h"
#include "settings/profile_text.h"
#include "settings/text_file.h"

namespace dw {
namespace {

// Values come trimmed from ProfileText, so the number starts at once.
std::optional<int> ParseLeadingInteger(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    return value;
}

// An unreadable file reads like a missing one: every key takes its default.
ProfileText ReadProfile(const std::filesystem::path& file) {
    return ProfileText(ReadTextFile(file).value_or(std::string{}));
}

}  // namespace

CConfig::CConfig() : file_(SettingsFilePath()) {}

CConfig::CConfig(std::filesystem::path file) : file_(std::move(file)) {}

int CConfig::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto text = ReadProfile(file_).Find(section, key);
    if (!text) return defaultValue;
    return ParseLeadingInteger(*text).value_or(defaultValue);
}

std::string CConfig::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultText) const {
    return ReadProfile(file_).Find(section, key).value_or(std::string(defaultText));
}

int CConfig::ReadSection(std::string_view section, std::vector<std::string>& names,
                         std::vector<std::string>& values) const {
    names.clear();
    values.clear();
    for (auto& [name, value] : ReadProfile(file_).Entries(section)) {
        names.push_back(std::move(name));
        values.push_back(std::move(value));
    }
    return static_cast<int>(names.size());
}

bool CConfig::WriteString(std::string_view section, std::string_view key,
                          std::string_view text) const {
    return WriteStrings(section, {{std::string(key), std::string(text)}});
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, int value) const {
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteStrings(std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& entries) const {
    // No settings folder known: nothing to write to (never the current one).
    if (file_.empty()) return false;
    // Another Daubwise saving at the same moment would otherwise read the
    // file before this replacement and undo it with its own.
    const auto lock = LockTextFile(file_);
    // A file that exists but cannot be read must not be replaced by one that
    // holds only these keys.
    const auto old = ReadTextFile(file_);
    if (!old) return false;
    ProfileText profile(*old);
    for (const auto& [key, value] : entries) {
        if (!profile.Set(section, key, value)) return false;
    }
    std::string text = profile.Text();
    if (text == *old) return true;
    return ReplaceTextFile(file_, text);
}

}  // namespace dw
