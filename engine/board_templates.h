// The template images that board reading lays on a captured frame: cell
// numbers, called numbers, token digits and the markers of screens, card
// counts and patterns, all loaded once from the program's bitmap resources.
#pragma once

#include "platform/geometry.h"
#include "vision/ext_bitmap.h"
#include "vision/template_probes.h"
#include "vision/template_table.h"

namespace dw {

// Resource ids of the template sets; the set's number n is at base + n.
inline constexpr int kLargeCellNumbers = 3000;  // 1 or 3 cards
inline constexpr int kSmallCellNumbers = 2000;  // 6 cards
inline constexpr int kCalledStyleA = 4200;
inline constexpr int kCalledStyleB = 4400;
inline constexpr int kCalledStyleC = 4300;
inline constexpr int kTokenDigits = 1900;

// The tolerance of the cell numbers.
inline constexpr double kCellNumberTolerance = 32;

// One test of the frame: a template laid with its top-left pixel on a
// game-area point.
struct MarkerTest {
    int resourceId = 0;
    Point at;
    double tolerance = 0;
};

class BoardTemplates {
public:
    BoardTemplates();

    // An empty template, which never matches, for an id that is not loaded.
    const CExtBitmap& Get(int resourceId) const { return table_.Get(resourceId); }

    // Template pixels of the key colour are not compared: white for every
    // template but the called numbers, whose key is black.
    bool Matches(const CExtBitmap& frame, const MarkerTest& test) const;
    bool MatchesKeyed(const CExtBitmap& frame, const MarkerTest& test, Colour key) const;

    // The numbers n of a cell-number set (base + n) that may match at the
    // point at kCellNumberTolerance: a few probe pixels rule the others out,
    // and only a whole comparison tells whether one of these does.
    NumberMask CellNumberCandidates(int base, const CExtBitmap& frame, Point at) const;

private:
    TemplateTable table_;
    TemplateProbes largeCellProbes_;
    TemplateProbes smallCellProbes_;
};

}  // namespace dw
