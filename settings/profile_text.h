// The text of a profile ("ini") file held in memory: looked up and edited
// line by line, so that an edit changes only the line it is about and every
// other byte of the user's file (comments, blank lines, odd lines, line
// endings) stays as it was. The reading rules are those listed in
// settings/config_file.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

class ProfileText {
public:
    explicit ProfileText(std::string_view text);

    // The value of the first entry named `key` in the first section named
    // `section` (both compared without regard to ASCII case); nothing when
    // the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Every entry of the first section named `section`, in file order, as
    // name and value.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Stores the value: in place when the key exists, as a new line after the
    // section's last line when it does not, as a new section at the end of
    // the text when the section is missing. Returns false and changes
    // nothing when the names or the value could not be read back as given
    // (see IsStorable).
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // True when the section, key and value can be written so that they read
    // back as given: names not empty, without line breaks or blanks at their
    // ends; a section name without "]"; a key without "=" that does not look
    // like a comment or section header; a value without line breaks. (A
    // value's blanks at its ends are dropped when it is read.)
    static bool IsStorable(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Line {
        std::string content;  // without its line ending
        std::string ending;   // "\n", "\r\n", or "" for a last line without one
    };
    struct SectionRange {
        std::size_t header;  // index of the header line
        std::size_t end;     // index of the next header, or the line count
    };

    std::optional<SectionRange> FindSection(std::string_view section) const;
    std::string NewLineEnding() const;
    void InsertLine(std::size_t index, std::string content);

    std::string byteOrderMark_;
    std::vector<Line> lines_;
};

}  // namespace dw
