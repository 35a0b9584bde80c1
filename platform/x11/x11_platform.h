// The X11 desktop behind the platform interface: windows through Xlib and the
// window manager's EWMH properties, input through XTest, screen copies
// through MIT-SHM (falling back to XGetImage). Every call is safe from any
// thread; one connection and one lock serve them all.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace dw {

struct X11Options {
    // Copy the screen through MIT-SHM when the server offers it.
    bool sharedMemory = true;
    // How long a copy of a part of the screen is read again from our own
    // memory, while the server reports nothing drawn over it, instead of
    // being asked of the server; zero asks the server for every copy. A
    // second outlasts the time between two reads while Daubwise plays, so a
    // read asks only for what changed since the last one, and is short
    // enough that a change the server failed to report is seen soon.
    std::chrono::milliseconds reuseUnchangedCopiesFor{1000};
};

class X11Platform final : public Platform {
public:
    ~X11Platform() override;

    std::string_view Name() const override { return "x11"; }
    WindowSystem& Windows() override;
    Screen& GetScreen() override;
    Input& GetInput() override;
    Clock& GetClock() override;

    // Whether screen copies go through shared memory at this moment.
    bool UsesSharedMemory() const;
    // How many screen copies were asked of the X server so far.
    std::uint64_t CopiesAskedOfServer() const;

private:
    struct Services;
    explicit X11Platform(std::unique_ptr<Services> services);
    friend std::unique_ptr<X11Platform> CreateX11Platform(const std::string&, std::string&,
                                                          const X11Options&);

    std::unique_ptr<Services> services_;
};

// Opens the X display of the given name (empty: the one in DISPLAY). Returns
// null and a one-line reason for the user when there is no usable X display,
// with a reason of its own for a Wayland session without X11 access.
std::unique_ptr<X11Platform> CreateX11Platform(const std::string& displayName, std::string& whyNot,
                                               const X11Options& options = {});

}  // namespace dw
