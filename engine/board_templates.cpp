/*
 * Loads every template into one table in the constructor, then draws the two cell-number probe
 * sets from it. Reading a cell takes two steps: CellNumberCandidates narrows the 76 numbers of a
 * set, and Matches compares a whole template to settle which one is there.
 */
#include "engine/board_templates.h"

#include <initializer_list>
#include <vector>

namespace dw {
namespace {

constexpr Colour kWhiteKey = 0xFFFFFF;

// Markers of screens, card counts and patterns.
constexpr std::initializer_list<int> kMarkers = {
    130,  138,  587,  593,  614,  617,  5026, 5031, 5032, 5050, 5052, 5053, 5054, 5065, 5066,
    5077, 5078, 5079, 5081, 5083, 5085, 5086, 5087, 5088, 5089, 5090, 5091, 5094, 5099};

TemplateProbes CellNumberProbes(const TemplateTable& table, int base) {
    std::vector<const CExtBitmap*> set;
    // The index in the set is the number itself, 0 being the free space: with base 2000, template
    // 2017 lands at index 17.
    for (int n = 0; n <= 75; ++n) set.push_back(&table.Get(base + n));
    return TemplateProbes(set, kWhiteKey, kCellNumberTolerance);
}

}  // namespace

BoardTemplates::BoardTemplates() {
    for (int n = 0; n <= 75; ++n) {
        table_.Load(kLargeCellNumbers + n);
        table_.Load(kSmallCellNumbers + n);
    }
    // Called numbers start at 1, since the free space is never called.
    for (int n = 1; n <= 75; ++n) {
        table_.Load(kCalledStyleA + n);
        table_.Load(kCalledStyleB + n);
        table_.Load(kCalledStyleC + n);
    }
    for (int d = 0; d <= 9; ++d) table_.Load(kTokenDigits + d);
    for (const int id : kMarkers) table_.Load(id);
    // Built once every template is in place: the table no longer moves them.
    largeCellProbes_ = CellNumberProbes(table_, kLargeCellNumbers);
    smallCellProbes_ = CellNumberProbes(table_, kSmallCellNumbers);
}

bool BoardTemplates::Matches(const CExtBitmap& frame, const MarkerTest& test) const {
    return MatchesKeyed(frame, test, kWhiteKey);
}

bool BoardTemplates::MatchesKeyed(const CExtBitmap& frame, const MarkerTest& test,
                                  Colour key) const {
    return Get(test.resourceId).MatchesAt(frame, test.at.x, test.at.y, key, test.tolerance);
}

NumberMask BoardTemplates::CellNumberCandidates(int base, const CExtBitmap& frame, Point at) const {
    if (base == kSmallCellNumbers) return smallCellProbes_.Candidates(frame, at);
    if (base == kLargeCellNumbers) return largeCellProbes_.Candidates(frame, at);
    // No probes exist for another base, so nothing can be ruled out: all 76 numbers stay
    // candidates and the whole comparison decides.
    NumberMask every;
    for (int n = 0; n <= 75; ++n) every.Set(n);
    return every;
}

}  // namespace dw
