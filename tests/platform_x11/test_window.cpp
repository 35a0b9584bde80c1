/*
 * Creates plain windows through Xlib, dresses them with the properties that a window manager or
 * the backend reads, and waits for the results to take hold. The constructor leaves the window
 * unmapped, so titles, class, types and picture can be set before Show makes it visible. Each
 * request method ends in XSync, so the server has processed the change before another connection
 * looks for it. WaitUntil is the polling loop under both Show and NextEvent.
 */
#include "tests/platform_x11/test_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <thread>

#include "platform/x11/x11_handles.h"

namespace dw::testing {

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// a result that comes true during the last sleep still counts. The steady clock keeps changes of
// the system time out of the wait.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The border width is 0, so the rectangle is exactly the window's area. topLevel_ records whether
// the parent is the root, which later tells Show whether a window manager can be expected to list
// the window.
TestWindow::TestWindow(Display* display, const Rect& rect, unsigned long background, Window parent)
    : display_(display), topLevel_(parent == None) {
    window_ = XCreateSimpleWindow(display, parent != None ? parent : DefaultRootWindow(display),
                                  rect.left, rect.top, static_cast<unsigned>(rect.Width()),
                                  static_cast<unsigned>(rect.Height()), 0, 0, background);
    // A window manager reads these hints when the window is mapped, so they must be in place
    // before Show.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = rect.left;
    hints.y = rect.top;
    hints.width = rect.Width();
    hints.height = rect.Height();
    XSetWMNormalHints(display, window_, &hints);
    XSync(display, False);
}

TestWindow::~TestWindow() {
    Destroy();
}

// Clearing window_ makes a second call do nothing, so the destructor after an explicit Destroy
// sends no request for a dead window. Xid and Id return None afterwards; a caller that still needs
// the id must save it first.
void TestWindow::Destroy() {
    if (window_ == None) return;
    XDestroyWindow(display_, window_);
    XSync(display_, False);
    window_ = None;
}

void TestWindow::SetNetTitle(const std::string& utf8) {
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XSync(display_, False);
}

void TestWindow::SetLegacyTitle(const std::string& latin1) {
    XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()),
                    static_cast<int>(latin1.size()));
    XSync(display_, False);
}

void TestWindow::SetClass(const std::string& instance, const std::string& className) {
    XClassHint hint{};
    std::string name = instance;
    std::string cls = className;
    // XClassHint wants writable char pointers, hence the local copies.
    hint.res_name = name.data();
    hint.res_class = cls.data();
    XSetClassHint(display_, window_, &hint);
    XSync(display_, False);
}

void TestWindow::SetTypes(const std::vector<std::string>& typeAtomNames) {
    // Xlib takes format-32 property data as an array of C long, even where long has 64 bits; an
    // array of 32-bit integers would be misread there.
    std::vector<long> atoms;
    for (const std::string& name : typeAtomNames) {
        atoms.push_back(static_cast<long>(XInternAtom(display_, name.c_str(), False)));
    }
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
    XSync(display_, False);
}

void TestWindow::SetTransientFor(Window owner) {
    XSetTransientForHint(display_, window_, owner);
    XSync(display_, False);
}

void TestWindow::SetPicture(const PixelImage& picture) {
    const int screen = DefaultScreen(display_);
    // The XImage only points at these pixels, so the vector must live until XPutImage has run.
    std::vector<PixelImage::Pixel> pixels(picture.Data(),
                                          picture.Data() + picture.Width() * picture.Height());
    const x11::BorrowedImageHandle image(
        XCreateImage(display_, DefaultVisual(display_, screen),
                     static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, 0,
                     reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(picture.Width()),
                     static_cast<unsigned>(picture.Height()), 32, 0));
    const Pixmap pixmap = XCreatePixmap(display_, window_, static_cast<unsigned>(picture.Width()),
                                        static_cast<unsigned>(picture.Height()),
                                        static_cast<unsigned>(DefaultDepth(display_, screen)));
    const GC gc = XCreateGC(display_, pixmap, 0, nullptr);
    XPutImage(display_, pixmap, gc, image.get(), 0, 0, 0, 0, static_cast<unsigned>(picture.Width()),
              static_cast<unsigned>(picture.Height()));
    XFreeGC(display_, gc);
    XSetWindowBackgroundPixmap(display_, window_, pixmap);
    // The window keeps its own reference to the background.
    XFreePixmap(display_, pixmap);
    // Setting a background does not repaint what is already on screen; clearing the window does.
    XClearWindow(display_, window_);
    XSync(display_, False);
}

void TestWindow::SelectInput(long mask) {
    XSelectInput(display_, window_, mask);
    XSync(display_, False);
}

void TestWindow::Show() {
    XMapWindow(display_, window_);
    XSync(display_, False);
    const Atom clientList = XInternAtom(display_, "_NET_CLIENT_LIST_STACKING", False);
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(display_);
    auto listed = [&](Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, root, property, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data);
        const x11::XMemory<unsigned char> owned(data);
        if (data == nullptr) return std::vector<Window>{};
        // Format-32 data also comes back as C longs, one per window.
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        return std::vector<Window>(windows, windows + count);
    };
    // Only a top-level window is looked for in the client list: a child is not listed there, and
    // waiting for it would use up the whole timeout.
    const bool managed = topLevel_ && !listed(check).empty();
    WaitUntil([&] {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window_, &attributes);
        // IsViewable also requires every ancestor to be mapped, so a parent has to be shown before
        // its child.
        if (attributes.map_state != IsViewable) return false;
        if (!managed) return true;
        for (Window client : listed(clientList)) {
            if (client == window_) return true;
        }
        return false;
    });
}

// XSync brings in events the server has already sent and, with False, keeps them queued. The check
// removes just the matching event and leaves the others in the queue. Most event types arrive only
// if SelectInput asked for them beforehand.
bool NextEvent(Display* display, Window window, int type, XEvent& event) {
    return WaitUntil([&] {
        XSync(display, False);
        return XCheckTypedWindowEvent(display, window, type, &event) != 0;
    });
}

}  // namespace dw::testing
