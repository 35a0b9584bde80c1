/*
 * Opens the X display and runs the command on it, passing on RunOnDesktop's exit code.
 */
#include "tools/daubwise-cli/x11_run.h"

#include "platform/x11/x11_platform.h"
#include "tools/daubwise-cli/desktop_run.h"

namespace dw::cli {

int RunOnX11(const Options& options, std::ostream& out, std::ostream& err) {
    std::string whyNot;
    const auto platform = CreateX11Platform("", whyNot);
    // whyNot is filled in by the failed opening.
    if (!platform) {
        err << "daubwise-cli: " << whyNot << '\n';
        return 2;
    }
    return RunOnDesktop(*platform, options, out, err);
}

}  // namespace dw::cli
