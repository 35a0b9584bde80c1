/*
 * Opens a Wayland session and runs the command on it, passing on RunOnDesktop's exit code.
 */
#include "tools/daubwise-cli/wayland_run.h"

#include "platform/wayland/wayland_platform.h"
#include "platform/wayland/wayland_token_file.h"
#include "tools/daubwise-cli/desktop_run.h"
#include "tools/daubwise-cli/pack_commands.h"

namespace dw::cli {

int RunOnWayland(const Options& options, std::ostream& out, std::ostream& err) {
    WaylandOptions wayland;
    // Any value but "mutter" selects the portal.
    wayland.session =
        options.waylandSession == "mutter" ? WaylandSession::Mutter : WaylandSession::Portal;
    wayland.tokenFile = WaylandTokenFile(SettingsFolderOf(options));
    std::string whyNot;
    const auto platform = CreateWaylandPlatform(wayland, whyNot);
    // Without a platform there is nothing to run; whyNot then holds the reason to print.
    if (!platform) {
        err << "daubwise-cli: " << whyNot << '\n';
        return 2;
    }
    return RunOnDesktop(*platform, options, out, err);
}

}  // namespace dw::cli
