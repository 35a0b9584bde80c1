// The round patterns of the practice table and the rule that says whether a
// card's daubs complete one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dw::practice {

// The twelve patterns the game shows as a picture, then the rounds without a
// picture, in which the cells the game highlights are the pattern.
enum class RoundPattern {
    Block4x4,
    Rect3x2,
    Square3x3,
    SmallX,
    CornerTriangle,
    Plus,
    Cross,
    Diagonal,
    AnyRow,
    AnyColumn,
    BigCorner,
    AnyLine,
    MarkedCells,
};

inline constexpr int kPatternCount = 13;
inline constexpr std::array<RoundPattern, kPatternCount> kAllPatterns{
    RoundPattern::Block4x4,   RoundPattern::Rect3x2,        RoundPattern::Square3x3,
    RoundPattern::SmallX,     RoundPattern::CornerTriangle, RoundPattern::Plus,
    RoundPattern::Cross,      RoundPattern::Diagonal,       RoundPattern::AnyRow,
    RoundPattern::AnyColumn,  RoundPattern::BigCorner,      RoundPattern::AnyLine,
    RoundPattern::MarkedCells};

// A set of a card's cells, bit CellIndex(column, row).
using CellSet = std::uint32_t;

constexpr CellSet CellBit(int column, int row) {
    return CellSet{1} << (column * 5 + row);
}

std::string_view PatternName(RoundPattern pattern);

// True when the daubed cells complete the pattern. `highlighted` is used by
// MarkedCells rounds only: every highlighted cell must be daubed.
bool PatternComplete(RoundPattern pattern, CellSet daubed, CellSet highlighted);

// The fewest cells still missing from any placement of the pattern.
int CellsToGo(RoundPattern pattern, CellSet daubed, CellSet highlighted);

// One example of the pattern, as the game's pattern picture shows it.
CellSet PatternExample(RoundPattern pattern);

}  // namespace dw::practice
