/*
 * Splits a profile text into lines that keep their own endings, and answers each lookup by parsing
 * those lines again, so no stored index can go stale after an edit. Find, Entries and Set start
 * from FindSection, which gives the line range of the first matching section; Set then rewrites a
 * line in that range or adds lines through InsertLine. Text joins the byte-order mark, contents
 * and endings, so an unedited text comes out byte for byte.
 */
#include "settings/profile_text.h"

namespace dw {
namespace {

// The carriage return is listed so that a stray one left at the end of a line stays out of the
// value. Line feeds need no place here, as the constructor has already split at them.
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

enum class LineKind { Blank, Comment, Section, Entry };

// The views point into the text given to Parse, so they hold only until that line is changed or
// moved.
struct ParsedLine {
    LineKind kind;
    std::string_view name;  // section name or entry name
    std::string_view value;
};

ParsedLine Parse(std::string_view content) {
    const std::string_view text = Trim(content);
    if (text.empty()) return {LineKind::Blank, {}, {}};
    if (text.front() == ';' || text.front() == '#') return {LineKind::Comment, {}, {}};
    if (text.front() == '[') {
        // Without a "]" the line falls through to the entry rules: "[a=1" becomes an entry named
        // "[a" with the value "1".
        const auto close = text.find(']');
        if (close != std::string_view::npos) {
            return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
        }
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return {LineKind::Entry, text, {}};
    return {LineKind::Entry, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Builds a separate string, so Set can pass a name that views the very line the result then
// replaces.
std::string JoinEntry(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

}  // namespace

ProfileText::ProfileText(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        byteOrderMark_ = kByteOrderMark;
        text.remove_prefix(kByteOrderMark.size());
    }
    // "a\r\nb" gives "a" with the ending "\r\n" and "b" with none. A text that ends in a line feed
    // gets no extra empty line after it.
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view content = text.substr(0, newline);
        std::string ending;
        if (newline == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(newline + 1);
            ending = "\n";
            if (content.ends_with('\r')) {
                content.remove_suffix(1);
                ending = "\r\n";
            }
        }
        lines_.push_back({std::string(content), std::move(ending)});
    }
}

// The range first runs to the end of the text and is cut short at the next header, even one with
// the same name. For the lines "[A]", "x=1", "[B]", a search for A gives header 0 and end 2.
std::optional<ProfileText::SectionRange> ProfileText::FindSection(std::string_view section) const {
    std::optional<SectionRange> range;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine line = Parse(lines_[i].content);
        if (line.kind != LineKind::Section) continue;
        if (range) {
            range->end = i;
            return range;
        }
        if (EqualsIgnoringCase(line.name, section)) range = SectionRange{i, lines_.size()};
    }
    return range;
}

std::optional<std::string> ProfileText::Find(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const ParsedLine line = Parse(lines_[i].content);
        if (line.kind == LineKind::Entry && EqualsIgnoringCase(line.name, key)) {
            return std::string(line.value);
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ProfileText::Entries(
    std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const ParsedLine line = Parse(lines_[i].content);
        if (line.kind == LineKind::Entry) entries.emplace_back(line.name, line.value);
    }
    return entries;
}

bool ProfileText::IsStorable(std::string_view section, std::string_view key,
                             std::string_view value) {
    const auto isCleanName = [](std::string_view name) {
        return !name.empty() && Trim(name).size() == name.size() && !HasLineBreak(name);
    };
    // A key may hold "[", ";" or "#" further in, as in "a#b", because Parse tests only the first
    // character for them; find_first_of gives 0 just when one stands at the front.
    return isCleanName(section) && section.find(']') == std::string_view::npos &&
           isCleanName(key) && key.find('=') == std::string_view::npos &&
           key.find_first_of("[;#") != 0 && !HasLineBreak(value);
}

bool ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorable(section, key, value)) return false;

    const auto range = FindSection(section);
    if (!range) {
        // The separating blank line is left out when the text is empty or already ends in a blank
        // line.
        if (!lines_.empty() && Parse(lines_.back().content).kind != LineKind::Blank) {
            InsertLine(lines_.size(), "");
        }
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), JoinEntry(key, value));
        return true;
    }

    // Starting at the header puts the first entry of an empty section right below it. Comments
    // count as content: with the header at 0, a comment at 1 and a blank line at 2, the new entry
    // goes in at 2.
    std::size_t lastContent = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const ParsedLine line = Parse(lines_[i].content);
        if (line.kind == LineKind::Entry && EqualsIgnoringCase(line.name, key)) {
            // Keeps the name as the user spelled it; only the value changes.
            lines_[i].content = JoinEntry(line.name, value);
            return true;
        }
        if (line.kind != LineKind::Blank) lastContent = i;
    }
    // After the section's last line but before the blank lines that set it
    // apart from the next section.
    InsertLine(lastContent + 1, JoinEntry(key, value));
    return true;
}

// New lines follow the file's own convention, taken from its first line.
std::string ProfileText::NewLineEnding() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty()) return line.ending;
    }
    return "\n";
}

// Shifts the lines from index on, so a SectionRange found earlier no longer fits afterwards.
void ProfileText::InsertLine(std::size_t index, std::string content) {
    const std::string ending = NewLineEnding();
    // A last line without an ending must get one first, or "a=1" and a new "b=2" would run
    // together as "a=1b=2".
    if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  {std::move(content), ending});
}

std::string ProfileText::Text() const {
    std::string text = byteOrderMark_;
    for (const Line& line : lines_) {
        text += line.content;
        text += line.ending;
    }
    return text;
}

}  // namespace dw
