/*
 * Keeps the tally per verdict and the click log in step, one entry each per click; wrong clicks
 * are summed on demand.
 */
#include "practice/referee.h"

namespace dw::practice {

void Referee::RecordClick(Point gamePoint, Screen screen, Verdict verdict) {
    ++counts_[static_cast<int>(verdict)];
    clicks_.push_back({gamePoint, screen, verdict});
}

int Referee::WrongClicks() const {
    int wrong = 0;
    for (int v = 0; v < kVerdictCount; ++v)
        if (IsWrong(static_cast<Verdict>(v))) wrong += counts_[v];
    return wrong;
}

}  // namespace dw::practice
