/*
 * Opens an X display only if it can be reached and offers XTEST, and otherwise hands back a reason
 * for the user. Construction then looks up the root window and resolves the atoms in one batch.
 * The property readers build on each other: ReadProperty fetches the raw reply, LongsOf turns it
 * into items, and the narrower readers fix the type or pick the first item. None of the readers
 * locks or traps errors itself, so a caller must hold a Session around them.
 */
#include "platform/x11/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace dw::x11 {
namespace {

// In the order of AtomName.
constexpr std::array<const char*, static_cast<std::size_t>(AtomName::Count)> kAtomNames = {
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "WM_STATE",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_DND",
};

// Enough for any title or window list; longer values are cut.
constexpr long kMaxPropertyLongs = 1L << 20;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// A name passed in wins over DISPLAY; WAYLAND_DISPLAY only changes the wording of the reason. With
// an empty argument and DISPLAY set to ":0", the display opened is ":0". On success whyNot is left
// as it was.
std::unique_ptr<Connection> Connection::Open(const std::string& displayName, std::string& whyNot) {
    const char* displayVariable = std::getenv("DISPLAY");
    const char* waylandVariable = std::getenv("WAYLAND_DISPLAY");
    const bool wayland = waylandVariable != nullptr && *waylandVariable != '\0';
    const std::string name =
        !displayName.empty() ? displayName : (displayVariable ? displayVariable : "");

    if (name.empty()) {
        whyNot = wayland ? "this is a Wayland session without X11 access (DISPLAY is not set): "
                           "play it with --desktop wayland, or use an X11 session or Xwayland"
                         : "no X display: DISPLAY is not set";
        return nullptr;
    }
    DisplayHandle display(XOpenDisplay(name.c_str()));
    if (!display) {
        whyNot = wayland
                     ? "this is a Wayland session without X11 access (X display " + Quoted(name) +
                           " cannot be opened): play it with --desktop wayland, or use an X11 "
                           "session or Xwayland"
                     : "cannot open X display " + Quoted(name);
        return nullptr;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The handle already owns the display, so the early return here closes it.
    if (!XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor)) {
        whyNot = "X display " + Quoted(name) +
                 " has no XTEST extension, which Daubwise needs for mouse input";
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<Connection>(new Connection(std::move(display)));
}

Connection::Connection(DisplayHandle display) : display_(std::move(display)) {
    screen_ = DefaultScreen(display_.get());
    root_ = RootWindow(display_.get(), screen_);
    // False makes the server create names it does not know yet, so an atom exists even before
    // another program has used it. Get indexes the result by enum value, so a new name must go at
    // the same place in both lists.
    XInternAtoms(display_.get(), const_cast<char**>(kAtomNames.data()),
                 static_cast<int>(kAtomNames.size()), False, atoms_.data());
}

std::optional<Property> Connection::ReadProperty(Window window, Atom property, Atom type) const {
    Property result;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(Dpy(), window, property, 0, kMaxPropertyLongs, False, type, &result.type,
                           &result.format, &result.count, &bytesAfter, &data);
    // Owned before the checks, so that the early returns free the reply too.
    result.data.reset(data);
    if (status != Success || result.type == None) return std::nullopt;
    // On a type mismatch the server reports the real type but sends no items.
    if (type != AnyPropertyType && result.type != type) return std::nullopt;
    return result;
}

// Other formats give an empty list. On a machine with 64-bit longs, 3 items fill 24 bytes here,
// not 12.
std::vector<unsigned long> LongsOf(const Property& property) {
    if (property.format != 32 || !property.data) return {};
    const auto* items = reinterpret_cast<const unsigned long*>(property.data.get());
    return {items, items + property.count};
}

std::vector<unsigned long> Connection::ReadLongs(Window window, Atom property, Atom type) const {
    const auto value = ReadProperty(window, property, type);
    return value ? LongsOf(*value) : std::vector<unsigned long>{};
}

std::vector<Window> Connection::ReadWindows(Window window, Atom property) const {
    return ReadLongs(window, property, XA_WINDOW);
}

std::vector<Atom> Connection::ReadAtoms(Window window, Atom property) const {
    return ReadLongs(window, property, XA_ATOM);
}

Window Connection::ReadWindow(Window window, Atom property) const {
    const auto windows = ReadWindows(window, property);
    return windows.empty() ? None : windows.front();
}

// If the check window is gone, the second read fails and the session's trap records it, so a later
// Failed() in that session reports true.
bool Connection::HasWindowManager() const {
    const Window check = ReadWindow(root_, Get(AtomName::SupportingWmCheck));
    return check != None && ReadWindow(check, Get(AtomName::SupportingWmCheck)) == check;
}

}  // namespace dw::x11
