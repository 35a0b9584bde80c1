#include "practice/table_watch.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace dw::practice {
namespace {

// Set by the signal handler, polled by the run: a handler may do nothing
// more than this.
std::atomic<bool> endRequested{false};

extern "C" void RequestEnd(int) {
    endRequested.store(true);
}

void CannotWrite(const std::filesystem::path& file) {
    std::fprintf(stderr, "daubwise-practice: cannot write the referee file %s\n",
                 file.string().c_str());
}

// Says on stderr what each new wrong click hit, for whoever watches a player
// at the table; returns the number of clicks now seen.
std::size_t ReportWrongClicks(const Referee& referee, std::size_t seen) {
    const std::vector<ClickRecord>& clicks = referee.Clicks();
    for (; seen < clicks.size(); ++seen) {
        const ClickRecord& click = clicks[seen];
        if (!IsWrong(click.verdict)) continue;
        std::fprintf(stderr, "daubwise-practice: wrong click %zu %s\n", seen + 1,
                     DescribeWrongClick(click).c_str());
    }
    return seen;
}

}  // namespace

void TableWatch::TallyChanged(const RefereeTally& tally, const Referee& referee) {
    if (!refereeFile_.empty() && !WriteRefereeFile(refereeFile_, tally) && !complained_) {
        complained_ = true;
        CannotWrite(refereeFile_);
    }
    clicksSeen_ = ReportWrongClicks(referee, clicksSeen_);
}

int TableWatch::Finish(const RefereeTally& tally) {
    std::printf("%s\n", FormatRefereeTally(tally).c_str());
    std::fflush(stdout);
    if (refereeFile_.empty() || WriteRefereeFile(refereeFile_, tally)) return 0;
    CannotWrite(refereeFile_);
    return 1;
}

void HandleEndSignals() {
#ifdef _WIN32
    // The C runtime's signal() is all Windows has; a console's Ctrl+C comes
    // as SIGINT.
    std::signal(SIGINT, RequestEnd);
    std::signal(SIGTERM, RequestEnd);
#else
    struct sigaction action {};
    action.sa_handler = RequestEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

bool EndRequested() {
    return endRequested.load();
}

}  // namespace dw::practice
