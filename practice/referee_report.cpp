/*
 * Copies a referee's counters into a plain tally and turns the tally into text and back. The
 * key=value line goes through kFields in both directions, and the file functions store and load
 * just that line. The sentences meant for people are built separately and are not parsed.
 */
#include "practice/referee_report.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace dw::practice {
namespace {

// One table of names serves the writer and the reader, so they cannot drift.
constexpr std::array<std::pair<std::string_view, int RefereeTally::*>, 8> kFields{{
    {"games", &RefereeTally::games},
    {"rounds", &RefereeTally::rounds},
    {"tokens", &RefereeTally::tokens},
    {"daubs", &RefereeTally::daubs},
    {"bingos", &RefereeTally::bingos},
    {"wrong_clicks", &RefereeTally::wrongClicks},
    {"missed_bingos", &RefereeTally::missedBingos},
    {"clicks", &RefereeTally::clicks},
}};

// The default also takes verdicts that are not wrong, so callers should test IsWrong first, as
// DescribeWrongClicks does; then only Stray ends up there.
std::string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::UncalledCell:
            return "a number that has not been called";
        case Verdict::DaubedCell:
            return "a cell already daubed";
        case Verdict::IncompleteBingo:
            return "bingo without a complete card";
        default:
            return "nothing to click";
    }
}

}  // namespace

RefereeTally RefereeTally::Of(const Referee& referee) {
    RefereeTally tally;
    tally.games = referee.Games();
    tally.rounds = referee.Rounds();
    tally.tokens = referee.TokensShown();
    tally.daubs = referee.Count(Verdict::Daub);
    tally.bingos = referee.Count(Verdict::Bingo);
    tally.wrongClicks = referee.WrongClicks();
    tally.missedBingos = referee.BingosMissed();
    tally.clicks = static_cast<int>(referee.Clicks().size());
    return tally;
}

std::string FormatRefereeTally(const RefereeTally& tally) {
    std::string line;
    for (const auto& [name, field] : kFields) {
        if (!line.empty()) line += ' ';
        line += name;
        line += '=';
        line += std::to_string(tally.*field);
    }
    return line;
}

std::string DescribeRefereeTally(const RefereeTally& t) {
    return "Games " + std::to_string(t.games) + "   Rounds " + std::to_string(t.rounds) +
           "   Tokens " + std::to_string(t.tokens) + "   Daubs " + std::to_string(t.daubs) +
           "   Bingos " + std::to_string(t.bingos) + "   Wrong clicks " +
           std::to_string(t.wrongClicks);
}

std::string DescribeWrongClick(const ClickRecord& click) {
    return "at " + std::to_string(click.gamePoint.x) + "," + std::to_string(click.gamePoint.y) +
           " on the " + std::string(ScreenName(click.screen)) +
           " screen: " + std::string(VerdictText(click.verdict));
}

std::string DescribeWrongClicks(const Referee& referee) {
    std::string lines;
    const auto& clicks = referee.Clicks();
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        // The number is the position among all clicks, right ones included: for Daub, Stray, Daub,
        // UncalledCell the lines say 2 and 4.
        if (IsWrong(clicks[i].verdict))
            lines +=
                "wrong click " + std::to_string(i + 1) + ' ' + DescribeWrongClick(clicks[i]) + '\n';
    }
    return lines;
}

// Keys may come in any order, and a repeated key keeps its last value. An empty line fails because
// no key was seen.
std::optional<RefereeTally> ParseRefereeTally(std::string_view line) {
    RefereeTally tally;
    std::array<bool, kFields.size()> seen{};
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        // A word without '=' rejects the whole line; only well-formed pairs with an unknown key
        // are skipped.
        if (equals == std::string::npos) return std::nullopt;
        // A view into word, valid only until the next word is read.
        const std::string_view name(word.data(), equals);
        const char* first = word.data() + equals + 1;
        const char* last = word.data() + word.size();
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            if (kFields[i].first != name) continue;
            int value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            // from_chars stops at the first character that does not fit, so "12x" leaves end short
            // of last. An empty value or one too large for an int sets error.
            if (error != std::errc{} || end != last || first == last) return std::nullopt;
            tally.*kFields[i].second = value;
            seen[i] = true;
        }
    }
    for (bool present : seen)
        if (!present) return std::nullopt;
    return tally;
}

bool WriteRefereeFile(const std::filesystem::path& path, const RefereeTally& tally) {
    std::filesystem::path partial = path;
    // Appends to the file name itself, so "tally.txt" becomes "tally.txt.partial" in the same
    // directory and the rename need not move data between file systems.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << FormatRefereeTally(tally) << '\n';
        // Closing flushes the buffer, so a full disk may show only now; the stream must be tested
        // after it. A failed open is caught by the same test.
        out.close();
        if (!out) return false;
    }
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, and the rename replaces an
    // earlier file at path.
    std::filesystem::rename(partial, path, error);
    return !error;
}

std::optional<RefereeTally> ReadRefereeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened and an empty one both end here; anything after the first line
    // is ignored.
    if (!std::getline(in, line)) return std::nullopt;
    return ParseRefereeTally(line);
}

}  // namespace dw::practice
