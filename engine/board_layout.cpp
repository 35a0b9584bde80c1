#include "engine/board_layout.h"

#include <array>

namespace dw {
namespace {

struct CardLayout {
    int samplePitch;
    std::array<Point, kMaxCards> sampleOrigins;
    std::array<Point, kMaxCards> viewOrigins;
    Point bingoButton;
};

// One and three cards share a layout: a single card takes the middle slot.
constexpr CardLayout kThreeCardLayout{
    35,
    {{{5, 324}, {189, 324}, {373, 324}}},
    {{{8, 103}, {80, 103}, {152, 103}}},
    {88, 210},
};

// On screen four cards lie in the lower row and two above; the view arranges
// them three and three.
constexpr CardLayout kSixCardLayout{
    25,
    {{{5, 372}, {141, 372}, {277, 372}, {413, 372}, {5, 217}, {413, 217}}},
    {{{153, 25}, {9, 103}, {81, 103}, {153, 103}, {9, 25}, {81, 25}}},
    {188, 300},
};

constexpr int kViewPitchX = 14;
constexpr int kViewPitchY = 13;

const CardLayout& LayoutFor(int cardCount) {
    return cardCount == 6 ? kSixCardLayout : kThreeCardLayout;
}

constexpr std::array<int, 1> kOneCard{1};
constexpr std::array<int, 3> kThreeCards{0, 1, 2};
constexpr std::array<int, 6> kSixCards{0, 1, 2, 3, 4, 5};

}  // namespace

std::span<const int> CardsInPlay(int cardCount) {
    switch (cardCount) {
        case 1:
            return kOneCard;
        case 3:
            return kThreeCards;
        case 6:
            return kSixCards;
        default:
            return {};
    }
}

Point CellSamplePoint(int cardCount, int card, int column, int row) {
    const CardLayout& layout = LayoutFor(cardCount);
    const Point origin = layout.sampleOrigins[static_cast<std::size_t>(card)];
    return {origin.x + layout.samplePitch * column, origin.y + layout.samplePitch * row};
}

Point BingoButtonClickPoint(int cardCount) {
    return LayoutFor(cardCount).bingoButton;
}

Point CellViewPoint(int cardCount, int card, int column, int row) {
    const Point origin = LayoutFor(cardCount).viewOrigins[static_cast<std::size_t>(card)];
    return {origin.x + kViewPitchX * column, origin.y + kViewPitchY * row};
}

}  // namespace dw
