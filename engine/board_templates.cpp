#include "engine/board_templates.h"

#include <initializer_list>

namespace dw {
namespace {

constexpr Colour kWhiteKey = 0xFFFFFF;

// Markers of screens, card counts and patterns.
constexpr std::initializer_list<int> kMarkers = {
    130,  138,  587,  593,  614,  617,  5026, 5031, 5032, 5050, 5052, 5053, 5054, 5065, 5066,
    5077, 5078, 5079, 5081, 5083, 5085, 5086, 5087, 5088, 5089, 5090, 5091, 5094, 5099};

}  // namespace

BoardTemplates::BoardTemplates() {
    for (int n = 0; n <= 75; ++n) {
        Load(kLargeCellNumbers + n);
        Load(kSmallCellNumbers + n);
    }
    for (int n = 1; n <= 75; ++n) {
        Load(kCalledStyleA + n);
        Load(kCalledStyleB + n);
        Load(kCalledStyleC + n);
    }
    for (int d = 0; d <= 9; ++d) Load(kTokenDigits + d);
    for (const int id : kMarkers) Load(id);
}

void BoardTemplates::Load(int resourceId) {
    bitmaps_[resourceId].LoadFromResource(resourceId);
}

const CExtBitmap& BoardTemplates::Get(int resourceId) const {
    const auto it = bitmaps_.find(resourceId);
    return it == bitmaps_.end() ? empty_ : it->second;
}

bool BoardTemplates::Matches(const CExtBitmap& frame, const MarkerTest& test) const {
    return MatchesKeyed(frame, test, kWhiteKey);
}

bool BoardTemplates::MatchesKeyed(const CExtBitmap& frame, const MarkerTest& test,
                                  Colour key) const {
    return Get(test.resourceId).MatchesAt(frame, test.at.x, test.at.y, key, test.tolerance);
}

}  // namespace dw
