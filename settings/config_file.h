// CConfig: reads and writes the settings file, a plain-text profile file of
// sections ("[OPTIONS]") holding name=value lines.
//
// Every call goes to the file at once: a CConfig holds no open file and no
// cache, so objects are cheap and short-lived (make one on the stack, use
// it, drop it). Each write holds the file's advisory lock (LockTextFile)
// from reading the file to replacing it, so that two programs saving at
// once never undo each other's changes. Nothing here throws or reports: a missing or unreadable
// file reads as empty, a failed write returns false and the caller goes on.
//
// How the file reads (the user edits it by hand, so anything may be in it):
// - Lines end in LF or CRLF; a UTF-8 byte-order mark at the start is skipped.
// - Blanks (spaces, tabs) around section names, names and values are dropped;
//   blanks inside them are kept. Section and key names compare without
//   regard to ASCII case.
// - A line whose first non-blank character is ";" or "#" is a comment and is
//   never read. There are no comments at the end of a line: "a=1 ; x" has the
//   value "1 ; x" (room addresses hold "#" and ";" of their own).
// - "[name]" starts a section; text after the "]" is ignored. A "[" without
//   "]" is an ordinary line. Lines before the first section belong to none
//   and are never read.
// - A line is split at its first "=": "url=a?b=c" is name "url", value
//   "a?b=c". A line without "=" is an entry whose name is the whole line and
//   whose value is empty: it reads as an empty string, as an integer it gives
//   the default, and ReadSection lists it with an empty value.
// - Duplicates: the first section of a name is the one read and written
//   (later ones with that name are ignored); within it the first entry of a
//   key is the one read and written.
// - Binary junk and very long lines are just text: they never crash a read,
//   lines of junk read as entries nobody asks for, and values have no length
//   limit.
// - Integers: optional blanks, an optional "+" or "-", then decimal digits;
//   text after the digits is ignored ("1500ms" reads 1500, "1.5" reads 1,
//   "0x10" reads 0). A value that does not start with a number ("fast", "",
//   "- 1"), or whose number does not fit in 32 bits, reads as the default.
//
// How the file is written: a key that exists has its value replaced where it
// stands (keeping the name as spelled in the file); a missing key is
// appended after the last line of its section; a missing section is appended
// at the end of the file, after a blank line; a missing file (and missing
// folders) are created. Every other line stays byte for byte, and new lines
// take the file's line ending. Each write replaces the whole file atomically
// (see ReplaceTextFile): a failed write leaves the old file as it was.
// Values with line breaks, and names that could not be read back as given
// (see ProfileText::IsStorable), are refused and nothing is written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

class CConfig {
public:
    // The settings file of this installation (SettingsFilePath()).
    CConfig();
    // Any profile file; tests and tools use this.
    explicit CConfig(std::filesystem::path file);

    const std::filesystem::path& FilePath() const { return file_; }

    // The key's value read as a decimal number, or `defaultValue` when the
    // file, the section or the key is missing or the value holds no number.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The key's text (possibly empty), or `defaultText` when the file, the
    // section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultText) const;
    // Empties both lists and fills them with the section's entries in file
    // order, name and value at the same position; returns the entry count.
    int ReadSection(std::string_view section, std::vector<std::string>& names,
                    std::vector<std::string>& values) const;

    bool WriteString(std::string_view section, std::string_view key, std::string_view text) const;
    bool WriteInt(std::string_view section, std::string_view key, int value) const;
    // Writes several keys as one replacement of the file, so that either all
    // of them are stored or none. Same result as writing them one by one.
    bool WriteStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& entries) const;

private:
    std::filesystem::path file_;
};

}  // namespace dw
