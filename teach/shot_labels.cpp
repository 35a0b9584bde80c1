/*
 * Turns a small text file of labels into ShotLabels, and maps pattern names to TargetPattern
 * values and back through one table. The parser goes line by line and word by word, carrying the
 * current card and its count of numbers across lines, so a card may be spread over several. The
 * first mistake ends the parse with a message and no labels.
 */
#include "teach/shot_labels.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

namespace dw::teach {
namespace {

// The names of the patterns as the game calls them.
constexpr std::array<std::pair<std::string_view, TargetPattern>, 12> kPatternNames = {{
    {"4x4-block", TargetPattern::Block4x4},
    {"small-box", TargetPattern::Rect3x2},
    {"3x3-square", TargetPattern::Square3x3},
    {"small-x", TargetPattern::SmallX},
    {"triangle", TargetPattern::CornerTriangle},
    {"plus", TargetPattern::Plus},
    {"cross", TargetPattern::Cross},
    {"diagonal", TargetPattern::Diagonal},
    {"any-row", TargetPattern::AnyRow},
    {"any-column", TargetPattern::AnyColumn},
    {"big-corner", TargetPattern::BigCorner},
    {"any-line", TargetPattern::AnyLine},
}};

// The message for a bad card number spells this limit out as text, so the two must change
// together.
constexpr int kMaxCards = 6;

// The whole word must be a number: "12a" and a value too large for an int both give nothing. A
// minus sign is accepted, so callers check the range themselves.
std::optional<int> NumberOf(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TargetPattern> PatternOfName(std::string_view name) {
    for (const auto& [label, pattern] : kPatternNames)
        if (label == name) return pattern;
    return std::nullopt;
}

std::string_view PatternLabel(TargetPattern pattern) {
    for (const auto& [label, p] : kPatternNames)
        if (p == pattern) return label;
    // This fallback is not in the table, so PatternOfName does not read it back.
    return "marked-cells";
}

std::optional<ShotLabels> ParseShotLabels(std::istream& in, std::string& error) {
    ShotLabels labels;
    std::string line;
    int lineNumber = 0;
    // The card whose numbers are being read, across lines, and how many it has.
    int card = -1;
    int filled = 0;
    // Captures by reference, so the message carries the number of the line being read when it is
    // called.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Separators become spaces, so "card 1:" reads as two words, and the '\r' of a Windows
        // line ending does not stick to the last word.
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == ':' || c == ',' || c == '\r'; },
            ' ');
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            std::transform(word.begin(), word.end(), word.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (word == "card") {
                // A card must be complete before the next begins; otherwise its missing numbers
                // would stay 0 unnoticed.
                if (card >= 0 && filled != 25)
                    return fail("card " + std::to_string(card + 1) + " has " +
                                std::to_string(filled) + " numbers, not 25");
                std::string number;
                const auto k = words >> number ? NumberOf(number) : std::nullopt;
                if (!k || *k < 1 || *k > kMaxCards) return fail("'card' needs a number 1 to 6");
                card = *k - 1;
                filled = 0;
                // Cards may come in any order: "card 3" first makes three entries, with the first
                // two left empty.
                if (labels.cards.size() <= static_cast<std::size_t>(card))
                    labels.cards.resize(static_cast<std::size_t>(card) + 1);
                // Starts the card with 25 zeros; giving the same card again discards its earlier
                // numbers.
                labels.cards[static_cast<std::size_t>(card)].emplace();
            } else if (word == "pattern") {
                std::string name;
                const auto pattern = words >> name ? PatternOfName(name) : std::nullopt;
                if (!pattern) return fail("unknown pattern '" + name + "'");
                labels.pattern = pattern;
            } else if (word == "tokens") {
                std::string digits;
                // NumberOf lets a minus sign through, hence the extra test; what is kept is digits
                // only.
                if (!(words >> digits) || !NumberOf(digits) || digits[0] == '-')
                    return fail("'tokens' needs the number shown");
                // Kept as text, because each digit shown is cut as its own picture: "05" stays two
                // digits.
                labels.tokens = digits;
            } else if (const auto n = NumberOf(word)) {
                if (card < 0) return fail("a number before any 'card'");
                if (filled == 25)
                    return fail("card " + std::to_string(card + 1) + " has more than 25 numbers");
                if (*n < 0 || *n > 75) return fail("'" + word + "' is not a number 0 to 75");
                (*labels
                      .cards[static_cast<std::size_t>(card)])[static_cast<std::size_t>(filled++)] =
                    *n;
            } else {
                return fail("unknown word '" + word + "'");
            }
        }
    }
    // No further "card" word follows the last card, so its count is checked here.
    if (card >= 0 && filled != 25)
        return fail("card " + std::to_string(card + 1) + " has " + std::to_string(filled) +
                    " numbers, not 25");
    return labels;
}

}  // namespace dw::teach
