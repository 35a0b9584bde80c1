// One connection to an X server, shared by the backend's services, with the
// lock that keeps the user-interface thread and the play thread from
// interleaving their requests, the atoms the backend asks about, and typed
// readers for window properties.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_handles.h"

namespace dw::x11 {

enum class AtomName {
    SupportingWmCheck,
    ClientListStacking,
    ActiveWindow,
    WmName,
    Utf8String,
    WmState,
    NetWmState,
    NetWmStateHidden,
    WindowType,
    TypeNormal,
    TypeDialog,
    TypeDock,
    TypeDesktop,
    TypeMenu,
    TypeDropdownMenu,
    TypePopupMenu,
    TypeCombo,
    TypeTooltip,
    TypeNotification,
    TypeSplash,
    TypeUtility,
    TypeToolbar,
    TypeDnd,
    Count
};

// A property as the server holds it. For format 32 the items are C longs,
// whatever their width on this machine.
struct Property {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    XMemory<unsigned char> data;
};

// The items of a format-32 property (windows, atoms, cardinals).
std::vector<unsigned long> LongsOf(const Property& property);

class Connection {
public:
    // Null with a one-line reason when the display cannot be used. An empty
    // name means the display in DISPLAY.
    static std::unique_ptr<Connection> Open(const std::string& displayName, std::string& whyNot);

    // Exclusive use of the connection with X errors trapped; every request
    // goes through one of these.
    class Session {
    public:
        explicit Session(const Connection& connection)
            : lock_(connection.mutex_), trap_(connection.display_.get()) {}
        // Waits for the server and tells whether a request failed since the
        // session began or the last call.
        bool Failed() { return trap_.Failed(); }

    private:
        std::unique_lock<std::mutex> lock_;
        ErrorTrap trap_;
    };
    Session Begin() const { return Session(*this); }

    // The functions below expect a session to be held.
    Display* Dpy() const { return display_.get(); }
    Window Root() const { return root_; }
    int ScreenNumber() const { return screen_; }
    Atom Get(AtomName name) const { return atoms_[static_cast<std::size_t>(name)]; }

    std::optional<Property> ReadProperty(Window window, Atom property,
                                         Atom type = AnyPropertyType) const;
    std::vector<unsigned long> ReadLongs(Window window, Atom property, Atom type) const;
    std::vector<Window> ReadWindows(Window window, Atom property) const;
    std::vector<Atom> ReadAtoms(Window window, Atom property) const;
    // The window a property names, or None.
    Window ReadWindow(Window window, Atom property) const;

    // True while an EWMH window manager runs: its check window exists and
    // names itself, so a list left behind by a window manager that died is
    // not believed.
    bool HasWindowManager() const;

private:
    Connection(DisplayHandle display);

    DisplayHandle display_;
    int screen_ = 0;
    Window root_ = None;
    std::array<Atom, static_cast<std::size_t>(AtomName::Count)> atoms_{};
    mutable std::mutex mutex_;
};

}  // namespace dw::x11
