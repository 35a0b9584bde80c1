#include "platform/x11/x11_window_system.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace dw::x11 {
namespace {

// How long activation may take the window manager before it counts as refused.
constexpr auto kActivationWait = std::chrono::milliseconds(500);
constexpr auto kActivationPoll = std::chrono::milliseconds(5);

// EWMH source indication of a pager: the user asked for this window through
// another program, so focus-stealing prevention does not apply.
constexpr long kSourcePager = 2;

Window ToXid(WindowId window) {
    return static_cast<Window>(window);
}

WindowId ToId(Window window) {
    return static_cast<WindowId>(window);
}

std::vector<WindowId> ToIds(const std::vector<Window>& windows) {
    std::vector<WindowId> ids;
    ids.reserve(windows.size());
    for (Window window : windows) ids.push_back(ToId(window));
    return ids;
}

// The requests below expect a session to be held.

bool IsClient(const Connection& c, Window window) {
    return c.ReadProperty(window, c.Get(AtomName::WmState)).has_value();
}

struct Tree {
    Window parent = None;
    std::vector<Window> children;  // bottom of the stack first
    bool ok = false;
};

Tree QueryTree(const Connection& c, Window window) {
    Tree tree;
    Window root = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(c.Dpy(), window, &root, &tree.parent, &children, &count) == 0) return tree;
    const XMemory<Window> owned(children);
    tree.children.assign(children, children + count);
    tree.ok = true;
    return tree;
}

// The client window in a window or below it (inside a window manager's
// frame), or None.
Window FindClient(const Connection& c, Window window) {
    if (IsClient(c, window)) return window;
    const Tree tree = QueryTree(c, window);
    for (auto child = tree.children.rbegin(); child != tree.children.rend(); ++child) {
        if (const Window client = FindClient(c, *child); client != None) return client;
    }
    return None;
}

Window ClientIn(const Connection& c, Window window) {
    const Window client = FindClient(c, window);
    return client != None ? client : window;
}

// The top-level window that holds a window: the first client on the way up,
// or, when there is none (a frame's decoration, a desktop without a window
// manager), the client in the root's child that holds it.
Window TopLevelOf(const Connection& c, Window window) {
    while (window != None && window != c.Root()) {
        if (IsClient(c, window)) return window;
        const Tree tree = QueryTree(c, window);
        if (!tree.ok) return None;
        if (tree.parent == c.Root()) return ClientIn(c, window);
        window = tree.parent;
    }
    return None;
}

bool GetAttributes(const Connection& c, Window window, XWindowAttributes& attributes) {
    return XGetWindowAttributes(c.Dpy(), window, &attributes) != 0;
}

std::string Latin1ToUtf8(const unsigned char* text, std::size_t length) {
    std::string utf8;
    utf8.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char ch = text[i];
        if (ch < 0x80) {
            utf8 += static_cast<char>(ch);
        } else {
            utf8 += static_cast<char>(0xC0 | (ch >> 6));
            utf8 += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return utf8;
}

// Titles end at the first NUL, as a C string would.
std::string CutAtNul(std::string text) {
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

// WM_NAME in whichever encoding the application chose.
std::string LegacyTitle(const Connection& c, Window window) {
    XTextProperty text{};
    if (XGetWMName(c.Dpy(), window, &text) == 0) return {};
    const XMemory<unsigned char> owned(text.value);
    if (text.value == nullptr || text.nitems == 0 || text.format != 8) return {};
    const auto* bytes = reinterpret_cast<const char*>(text.value);
    if (text.encoding == XA_STRING) return CutAtNul(Latin1ToUtf8(text.value, text.nitems));
    if (text.encoding != c.Get(AtomName::Utf8String)) {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(c.Dpy(), &text, &list, &count) >= Success && list) {
            const TextListHandle ownedList(list);
            if (count > 0 && list[0] != nullptr) return list[0];
        }
    }
    return CutAtNul(std::string(bytes, text.nitems));
}

// The type an EWMH type atom stands for; nothing for types this system does
// not know (other desktops' private ones).
std::optional<WindowType> TypeOfAtom(const Connection& c, Atom atom) {
    struct Entry {
        AtomName name;
        WindowType type;
    };
    static constexpr Entry kTypes[] = {
        {AtomName::TypeNormal, WindowType::Normal},
        {AtomName::TypeDialog, WindowType::Dialog},
        {AtomName::TypeDock, WindowType::Dock},
        {AtomName::TypeDesktop, WindowType::Desktop},
        {AtomName::TypeMenu, WindowType::Menu},
        {AtomName::TypeDropdownMenu, WindowType::Menu},
        {AtomName::TypePopupMenu, WindowType::Menu},
        {AtomName::TypeCombo, WindowType::Menu},
        {AtomName::TypeTooltip, WindowType::Tooltip},
        {AtomName::TypeNotification, WindowType::Notification},
        {AtomName::TypeSplash, WindowType::Splash},
        {AtomName::TypeUtility, WindowType::Utility},
        {AtomName::TypeToolbar, WindowType::Utility},
        // A picture dragged under the pointer: as transient as a tooltip.
        {AtomName::TypeDnd, WindowType::Tooltip},
    };
    for (const Entry& entry : kTypes) {
        if (c.Get(entry.name) == atom) return entry.type;
    }
    return std::nullopt;
}

}  // namespace

std::vector<WindowId> X11WindowSystem::TopLevelWindows() const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    if (c.HasWindowManager()) {
        if (auto stacking =
                c.ReadProperty(c.Root(), c.Get(AtomName::ClientListStacking), XA_WINDOW)) {
            std::vector<Window> clients = LongsOf(*stacking);
            std::reverse(clients.begin(), clients.end());
            return ToIds(clients);
        }
    }
    // No list from a window manager: the root's children in stacking order,
    // each frame replaced by the client it holds.
    std::vector<Window> windows = QueryTree(c, c.Root()).children;
    std::reverse(windows.begin(), windows.end());
    for (Window& window : windows) window = ClientIn(c, window);
    return ToIds(windows);
}

std::vector<WindowId> X11WindowSystem::ChildWindows(WindowId window) const {
    auto session = connection_.Begin();
    std::vector<WindowId> descendants;
    // Depth first, each level topmost first, like the top-level list.
    std::vector<Window> pending{ToXid(window)};
    while (!pending.empty()) {
        const Window current = pending.back();
        pending.pop_back();
        if (current != ToXid(window)) descendants.push_back(ToId(current));
        const auto children = QueryTree(connection_, current).children;
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return descendants;
}

std::string X11WindowSystem::Title(WindowId window) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    if (auto name =
            c.ReadProperty(ToXid(window), c.Get(AtomName::WmName), c.Get(AtomName::Utf8String));
        name && name->format == 8 && name->count > 0) {
        return CutAtNul(std::string(reinterpret_cast<const char*>(name->data.get()), name->count));
    }
    return LegacyTitle(c, ToXid(window));
}

std::string X11WindowSystem::ClassName(WindowId window) const {
    auto session = connection_.Begin();
    XClassHint hint{};
    if (XGetClassHint(connection_.Dpy(), ToXid(window), &hint) == 0) return {};
    const XMemory<char> instance(hint.res_name);
    const XMemory<char> className(hint.res_class);
    return className ? std::string(className.get()) : std::string();
}

WindowType X11WindowSystem::Type(WindowId window) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    // The list is in the application's order of preference; types this
    // system does not know are passed over.
    for (Atom atom : c.ReadAtoms(ToXid(window), c.Get(AtomName::WindowType))) {
        if (const auto type = TypeOfAtom(c, atom)) return *type;
    }
    // Without a type, a window that is transient for another is a dialog.
    Window owner = None;
    if (XGetTransientForHint(c.Dpy(), ToXid(window), &owner) != 0 && owner != None) {
        return WindowType::Dialog;
    }
    return WindowType::Normal;
}

Rect X11WindowSystem::WindowRect(WindowId window) const {
    auto session = connection_.Begin();
    XWindowAttributes attributes{};
    if (!GetAttributes(connection_, ToXid(window), attributes)) return {};
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(connection_.Dpy(), ToXid(window), connection_.Root(), 0, 0, &x, &y,
                               &child)) {
        return {};
    }
    if (session.Failed()) return {};
    return {x, y, x + attributes.width, y + attributes.height};
}

bool X11WindowSystem::IsVisible(WindowId window) const {
    auto session = connection_.Begin();
    XWindowAttributes attributes{};
    return GetAttributes(connection_, ToXid(window), attributes) &&
           attributes.map_state == IsViewable;
}

bool X11WindowSystem::IsMinimised(WindowId window) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    const auto states = c.ReadAtoms(ToXid(window), c.Get(AtomName::NetWmState));
    if (std::find(states.begin(), states.end(), c.Get(AtomName::NetWmStateHidden)) !=
        states.end()) {
        return true;
    }
    const auto wmState =
        c.ReadLongs(ToXid(window), c.Get(AtomName::WmState), c.Get(AtomName::WmState));
    return !wmState.empty() && wmState.front() == IconicState;
}

WindowId X11WindowSystem::Parent(WindowId window) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    // A client's parent is its window manager's frame, which no caller knows
    // of: a client is a top-level window.
    if (ToXid(window) == c.Root() || IsClient(c, ToXid(window))) return kNoWindow;
    const Tree tree = QueryTree(c, ToXid(window));
    if (!tree.ok || tree.parent == c.Root()) return kNoWindow;
    return ToId(tree.parent);
}

bool X11WindowSystem::Exists(WindowId window) const {
    if (window == kNoWindow) return false;
    auto session = connection_.Begin();
    XWindowAttributes attributes{};
    return GetAttributes(connection_, ToXid(window), attributes) && !session.Failed();
}

WindowId X11WindowSystem::DesktopWindow() const {
    return ToId(connection_.Root());
}

WindowId X11WindowSystem::WindowAt(Point screen) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    Window deepest = c.Root();
    for (;;) {
        int x = 0;
        int y = 0;
        Window child = None;
        if (!XTranslateCoordinates(c.Dpy(), c.Root(), deepest, screen.x, screen.y, &x, &y,
                                   &child) ||
            child == None) {
            break;
        }
        deepest = child;
    }
    if (deepest == c.Root()) return ToId(c.Root());
    // Inside a client the deepest window is the answer; on a frame's
    // decoration it is the client the frame holds.
    for (Window up = deepest;;) {
        if (IsClient(c, up)) return ToId(deepest);
        const Tree tree = QueryTree(c, up);
        if (!tree.ok) return ToId(deepest);
        if (tree.parent == c.Root()) {
            const Window client = FindClient(c, up);
            return ToId(client != None ? client : deepest);
        }
        up = tree.parent;
    }
}

std::vector<Rect> X11WindowSystem::RectsAbove(WindowId window) const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    std::vector<Rect> above;
    // The root's child that holds the window: its frame, or itself.
    Window holder = ToXid(window);
    for (;;) {
        const Tree tree = QueryTree(c, holder);
        if (!tree.ok) return above;
        if (tree.parent == c.Root()) break;
        holder = tree.parent;
    }
    const std::vector<Window> stack = QueryTree(c, c.Root()).children;  // bottom first
    const auto at = std::find(stack.begin(), stack.end(), holder);
    if (at == stack.end()) return above;
    for (auto it = stack.rbegin(); it != stack.rend() && *it != holder; ++it) {
        XWindowAttributes attributes{};
        // Input-only windows (a window manager's helpers) show nothing.
        if (!GetAttributes(c, *it, attributes) || attributes.map_state != IsViewable ||
            attributes.c_class == InputOnly) {
            continue;
        }
        const int border = attributes.border_width;
        above.push_back({attributes.x, attributes.y, attributes.x + attributes.width + 2 * border,
                         attributes.y + attributes.height + 2 * border});
    }
    return above;
}

WindowId X11WindowSystem::ForegroundWindow() const {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    if (c.HasWindowManager()) return ToId(c.ReadWindow(c.Root(), c.Get(AtomName::ActiveWindow)));
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(c.Dpy(), &focus, &revertTo);
    if (focus == None || focus == PointerRoot || focus == c.Root()) return kNoWindow;
    return ToId(TopLevelOf(c, focus));
}

bool X11WindowSystem::BringToTop(WindowId window) {
    return Activate(window, false);
}

bool X11WindowSystem::SetForeground(WindowId window) {
    return Activate(window, true);
}

bool X11WindowSystem::Activate(WindowId window, bool focus) {
    // The play step activates the game before every click; asking again for
    // a window that is already active and on top would only make the window
    // manager move the focus around just before the click.
    if (window != kNoWindow && ForegroundWindow() == window) {
        const std::vector<WindowId> stack = TopLevelWindows();
        if (!stack.empty() && stack.front() == window) return true;
    }
    Window managed = None;
    if (!RequestActivation(window, focus, managed)) return false;
    if (managed == None) return true;
    // The window manager acts in its own time; the caller is about to click
    // into the window, so wait until it is really in front.
    const auto deadline = std::chrono::steady_clock::now() + kActivationWait;
    for (;;) {
        if (ForegroundWindow() == ToId(managed)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kActivationPoll);
    }
}

bool X11WindowSystem::RequestActivation(WindowId window, bool focus, Window& managed) {
    auto session = connection_.Begin();
    const Connection& c = connection_;
    XWindowAttributes attributes{};
    if (window == kNoWindow || !GetAttributes(c, ToXid(window), attributes) || session.Failed()) {
        return false;
    }
    if (!c.HasWindowManager()) {
        // Restacking works on the root's children; a child window raises its
        // top-level ancestor.
        Window top = ToXid(window);
        for (Tree tree = QueryTree(c, top); tree.ok && tree.parent != c.Root() && tree.parent;
             tree = QueryTree(c, top)) {
            top = tree.parent;
        }
        XRaiseWindow(c.Dpy(), top);
        if (focus) XSetInputFocus(c.Dpy(), ToXid(window), RevertToParent, CurrentTime);
        return !session.Failed();
    }

    // The window manager activates clients; a window inside one stands for it.
    managed = TopLevelOf(c, ToXid(window));
    if (managed == None) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = managed;
    event.xclient.message_type = c.Get(AtomName::ActiveWindow);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourcePager;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] =
        static_cast<long>(c.ReadWindow(c.Root(), c.Get(AtomName::ActiveWindow)));
    XSendEvent(c.Dpy(), c.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    return !session.Failed();
}

}  // namespace dw::x11
