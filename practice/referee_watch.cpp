/*
 * Saves the tally on each change and reports wrong clicks exactly once, by remembering how far
 * into the referee's click log it has read. Finish takes a fresh tally from the referee, prints it
 * and writes it a last time.
 */
#include "practice/referee_watch.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace dw::practice {
namespace {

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

// Says on stderr what each new wrong click hit, for whoever watches a player
// at the table; returns the number of clicks now seen.
std::size_t ReportWrongClicks(const Referee& referee, std::size_t seen) {
    const std::vector<ClickRecord>& clicks = referee.Clicks();
    for (; seen < clicks.size(); ++seen) {
        const ClickRecord& click = clicks[seen];
        if (!IsWrong(click.verdict)) continue;
        const std::string_view screen = ScreenName(click.screen);
        const std::string_view what = VerdictText(click.verdict);
        // The texts are string_views, which need not end in a null, so each is passed with its
        // length for %.*s.
        std::fprintf(
            stderr, "daubwise-practice: wrong click %zu at %d,%d on the %.*s screen: %.*s\n",
            seen + 1, click.gamePoint.x, click.gamePoint.y, static_cast<int>(screen.size()),
            screen.data(), static_cast<int>(what.size()), what.data());
    }
    return seen;
}

}  // namespace

void RefereeWatch::TallyChanged(const RefereeTally& tally) {
    // complained_ is tested last, so the write is tried again on every change even after a
    // failure; only the message is held back.
    if (!file_.empty() && !WriteRefereeFile(file_, tally) && !complained_) {
        complained_ = true;
        CannotWrite();
    }
    clicksSeen_ = ReportWrongClicks(referee_, clicksSeen_);
}

int RefereeWatch::Finish() {
    const RefereeTally tally = RefereeTally::Of(referee_);
    std::printf("%s\n", FormatRefereeTally(tally).c_str());
    std::fflush(stdout);
    // Ignores complained_, so a failure here is reported even if an earlier one was.
    if (file_.empty() || WriteRefereeFile(file_, tally)) return 0;
    CannotWrite();
    return 1;
}

void RefereeWatch::CannotWrite() const {
    std::fprintf(stderr, "daubwise-practice: cannot write the referee file %s\n",
                 file_.string().c_str());
}

}  // namespace dw::practice
