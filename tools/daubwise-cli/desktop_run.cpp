#include "tools/daubwise-cli/desktop_run.h"

#include "practice/referee_report.h"
#include "tools/daubwise-cli/play_run.h"
#include "tools/daubwise-cli/read_run.h"
#include "tools/daubwise-cli/screen_save.h"

namespace dw::cli {
namespace {

// Real time: a round of the game takes a few minutes at most, so a game not
// counted in this long means play is stuck.
constexpr std::uint32_t kMsPerGameAllowed = 10 * 60 * 1000;

}  // namespace

int RunOnDesktop(Platform& platform, const Options& options, std::ostream& out, std::ostream& err) {
    if (options.command == Command::Read) return ReadOnDesktop(platform, out, err);
    if (options.command == Command::Screenshot)
        return SaveScreen(platform, options.screenshotFile, err);

    PlaySummary summary;
    PlayOnDesktop(platform, options, kMsPerGameAllowed, err, summary);
    if (!options.refereeFile.empty()) {
        // The practice window writes its tally before the frame that shows a
        // change reaches the screen, so the file already holds every end
        // screen the engine has counted.
        summary.truth = practice::ReadRefereeFile(options.refereeFile);
        if (!summary.truth) {
            err << "daubwise-cli: cannot read the referee file " << options.refereeFile << '\n';
            return 1;
        }
    }
    out << FormatSummary(summary) << std::endl;
    return summary.Passed() ? 0 : 1;
}

}  // namespace dw::cli
