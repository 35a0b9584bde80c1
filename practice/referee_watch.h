// What a practice window does with its referee: keeps the tally in the
// referee file while the table is played, says on stderr what each wrong
// click hit, and at the end prints the tally and writes the file once more.
#pragma once

#include <cstddef>
#include <filesystem>

#include "practice/referee.h"
#include "practice/referee_report.h"

namespace dw::practice {

class RefereeWatch {
public:
    // With an empty `file`, the tally is only printed at the end.
    RefereeWatch(const Referee& referee, std::filesystem::path file)
        : referee_(referee), file_(std::move(file)) {}

    // Called whenever the tally has changed, before the frame that shows the
    // change reaches the screen. A failed write is said once, not on every
    // frame.
    void TallyChanged(const RefereeTally& tally);

    // Prints the final tally on stdout and writes the file. Returns the
    // process exit code: 0, or 1 when the file could not be written.
    int Finish();

private:
    void CannotWrite() const;

    const Referee& referee_;
    std::filesystem::path file_;
    bool complained_ = false;
    std::size_t clicksSeen_ = 0;
};

}  // namespace dw::practice
