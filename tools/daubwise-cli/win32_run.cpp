#include "tools/daubwise-cli/win32_run.h"

#include "platform/win32/win32_platform.h"
#include "tools/daubwise-cli/desktop_run.h"

namespace dw::cli {

int RunOnWin32(const Options& options, std::ostream& out, std::ostream& err) {
    // Without per-monitor DPI awareness a scaled monitor would be seen and
    // clicked in scaled pixels, off the game's own.
    if (!IsPerMonitorDpiAware()) {
        err << "daubwise-cli: warning: not per-monitor DPI aware; on a scaled monitor the "
               "game may be read and clicked off its pixels\n";
    }
    Win32Platform platform;
    return RunOnDesktop(platform, options, out, err);
}

}  // namespace dw::cli
