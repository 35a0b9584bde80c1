// What a practice table run does besides showing the table, in whatever
// shows it (its own window or a served page): the referee's file kept up to
// date, wrong clicks said on stderr as they happen, and SIGINT/SIGTERM
// turned into a request to end that the run polls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <utility>

#include "practice/referee.h"
#include "practice/referee_report.h"

namespace dw::practice {

class TableWatch {
public:
    explicit TableWatch(std::filesystem::path refereeFile) : refereeFile_(std::move(refereeFile)) {}

    // The tally has changed: writes the referee file (a failed write is said
    // once) and reports the wrong clicks not reported yet.
    void TallyChanged(const RefereeTally& tally, const Referee& referee);

    // The last write at the end of the run, with the tally printed on
    // stdout. Returns the process exit code: 0, or 1 when the file could not
    // be written.
    int Finish(const RefereeTally& tally);

private:
    std::filesystem::path refereeFile_;
    bool complained_ = false;
    std::size_t clicksSeen_ = 0;
};

// Makes SIGINT and SIGTERM set the flag that EndRequested reads.
void HandleEndSignals();
bool EndRequested();

}  // namespace dw::practice
