/*
 * Copies parts of the root window into pixel images and reuses kept copies where the server has
 * reported no change. Captures pass through CopyScreen, which holds the session and retries after
 * a changed screen size or a shared-memory failure. CopyArea clips to the screen and consults the
 * mirror, and Fetch asks the server through shared memory or a plain image. The mutex is not
 * recursive: the helpers that begin no session need one held by their caller, and the methods that
 * begin one must not be called under another.
 */
#include "platform/x11/x11_screen.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/x11/image_conversion.h"

namespace dw::x11 {
namespace {

constexpr int kDefaultDotsPerInch = 96;

struct DatabaseDestroyer {
    void operator()(XrmDatabase database) const { XrmDestroyDatabase(database); }
};
using DatabaseHandle = std::unique_ptr<std::remove_pointer_t<XrmDatabase>, DatabaseDestroyer>;

// Xft.dpi from the resources the desktop published on the root window, read
// afresh because the user may change it while Daubwise runs.
std::optional<double> PublishedDotsPerInch(const Connection& c) {
    const auto resources = c.ReadProperty(c.Root(), XA_RESOURCE_MANAGER, XA_STRING);
    // Format 8 means the items are bytes, so count is the length of the text.
    if (!resources || resources->format != 8 || resources->count == 0) return std::nullopt;
    const std::string text(reinterpret_cast<const char*>(resources->data.get()), resources->count);
    // Xrm must be initialized before its other functions are used.
    XrmInitialize();
    const DatabaseHandle database(XrmGetStringDatabase(text.c_str()));
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    if (!XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || !value.addr) {
        return std::nullopt;
    }
    char* end = nullptr;
    // The value points into the database, so it is parsed while the database is still alive.
    const double dpi = std::strtod(value.addr, &end);
    // Rejects text that does not start with a number; the negated comparison also rejects NaN,
    // which dpi <= 0 would let through.
    if (end == value.addr || !(dpi > 0)) return std::nullopt;
    return dpi;
}

}  // namespace

X11Screen::X11Screen(const Connection& connection, bool useSharedMemory,
                     std::chrono::milliseconds reuseFor)
    : connection_(connection) {
    auto session = connection_.Begin();
    // This tells only that the server has the extension. Whether a segment can be attached shows
    // at the first copy, and CopyScreen turns shared memory off if it cannot.
    sharedMemory_ = useSharedMemory && XShmQueryExtension(connection_.Dpy());
    mirror_ = ScreenMirror::Start(connection_.Dpy(), connection_.Root(), reuseFor);
    // Without a mirror the copies are all asked of the server.
    if (session.Failed()) mirror_.reset();
}

X11Screen::~X11Screen() {
    auto session = connection_.Begin();
    // Reset by hand so that the mirror ends while the session still holds the lock and traps
    // errors; as a member it would be destroyed after both were gone.
    mirror_.reset();
}

Size X11Screen::RootSize() const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection_.Dpy(), connection_.Root(), &attributes)) return {};
    return {attributes.width, attributes.height};
}

void X11Screen::SetRootSize(Size size) {
    // An unchanged size leaves the mirror alone, so asking for the size again costs no kept
    // copies.
    if (size == rootSize_) return;
    rootSize_ = size;
    if (mirror_) mirror_->Reset();
}

Size X11Screen::ScreenSize() const {
    auto session = connection_.Begin();
    return RootSize();
}

// Depth counts the significant bits, while this is the storage per pixel: a screen of depth 24
// commonly uses 32. Depth is the answer only if the server lists no format for it.
int X11Screen::BitsPerPixel() const {
    auto session = connection_.Begin();
    Display* display = connection_.Dpy();
    const int depth = DefaultDepth(display, connection_.ScreenNumber());
    int count = 0;
    const XMemory<XPixmapFormatValues> formats(XListPixmapFormats(display, &count));
    for (int i = 0; i < count; ++i) {
        if (formats.get()[i].depth == depth) return formats.get()[i].bits_per_pixel;
    }
    return depth;
}

int X11Screen::DotsPerInch() const {
    auto session = connection_.Begin();
    if (const auto published = PublishedDotsPerInch(connection_)) {
        return static_cast<int>(std::lround(*published));
    }
    Display* display = connection_.Dpy();
    const int screen = connection_.ScreenNumber();
    const int millimetres = DisplayWidthMM(display, screen);
    if (millimetres <= 0) return kDefaultDotsPerInch;
    // 25.4 millimetres make an inch: 1920 pixels over 508 mm give 1920 * 25.4 / 508 = 96.
    return static_cast<int>(std::lround(DisplayWidth(display, screen) * 25.4 / millimetres));
}

bool X11Screen::UsesSharedMemory() const {
    auto session = connection_.Begin();
    return sharedMemory_;
}

std::uint64_t X11Screen::CopiesAskedOfServer() const {
    auto session = connection_.Begin();
    return copiesAsked_;
}

// An empty rectangle and a failed copy both give an empty image.
PixelImage X11Screen::Capture(const Rect& screenRect) {
    if (screenRect.IsEmpty()) return {};
    PixelImage image(screenRect.Width(), screenRect.Height());
    if (!CaptureInto(screenRect, image, {0, 0})) return {};
    return image;
}

bool X11Screen::CaptureInto(const Rect& screenRect, PixelImage& target, Point at) {
    return CopyScreen(screenRect, target, at, true);
}

// Takes the pixels from the server, then uses them to test the mirror: a kept copy with no
// reported change must match them exactly.
bool X11Screen::CaptureFresh(const Rect& screenRect, PixelImage& target, Point at) {
    if (screenRect.IsEmpty()) return false;
    if (!CopyScreen(screenRect, target, at, false)) return false;
    // CopyScreen has ended its own session by now, so a new one can be begun.
    auto session = connection_.Begin();
    if (!mirror_) return true;
    // The copy waited for the server's answer: the reports of everything
    // drawn before it have come with it.
    mirror_->TakeChanges(false);
    const ScreenMirror::Copy* kept = mirror_->Unmarked(screenRect);
    if (!kept) return true;
    for (int y = 0; y < screenRect.Height(); ++y) {
        const PixelImage::Pixel* fresh = target.Row(at.y + y) + at.x;
        // Shifts from screen to copy coordinates: with a kept copy starting at (100, 50) and a
        // request at (130, 60), the comparison starts at row 10, column 30.
        const PixelImage::Pixel* old = kept->pixels.Row(screenRect.top - kept->rect.top + y) +
                                       screenRect.left - kept->rect.left;
        if (!std::equal(fresh, fresh + screenRect.Width(), old)) {
            // Drawn over with no report: kept copies cannot be trusted on
            // this display.
            mirror_.reset();
            reuseStopped_ = true;
            break;
        }
    }
    return true;
}

void X11Screen::DropCopies(const Rect& screenRect) {
    auto session = connection_.Begin();
    if (mirror_) mirror_->DropOverlapping(screenRect);
}

bool X11Screen::ReuseStopped() const {
    auto session = connection_.Begin();
    return reuseStopped_;
}

bool X11Screen::CopyScreen(const Rect& screenRect, PixelImage& target, Point at, bool reuse) {
    if (screenRect.IsEmpty()) return false;
    auto session = connection_.Begin();
    // Changes are taken in before the copy, so that parts drawn over since the last one are
    // fetched again.
    if (mirror_ && reuse) mirror_->TakeChanges();
    const Rect known{0, 0, rootSize_.width, rootSize_.height};
    const bool withinKnown = Encloses(known, screenRect);
    // A rectangle beyond the known size may mean that the screen grew, so the size is asked anew.
    // One within it skips that round trip.
    if (!withinKnown) SetRootSize(RootSize());
    if (CopyArea(session, screenRect, target, at, reuse)) return true;
    if (withinKnown) {
        // A screen that shrank refuses a copy of what is no longer on it.
        const Size now = RootSize();
        if (now != rootSize_) {
            SetRootSize(now);
            if (CopyArea(session, screenRect, target, at, reuse)) return true;
        }
    }
    if (!sharedMemory_) return false;
    // Shared memory itself failed: plain copies from now on.
    sharedMemory_ = false;
    // The image header points into the segment, so it goes first.
    sharedImage_.reset();
    segment_.reset();
    return CopyArea(session, screenRect, target, at, reuse);
}

// Returns false only when a fetch fails. A rectangle wholly off the screen succeeds as black
// without a request.
bool X11Screen::CopyArea(Connection::Session& session, const Rect& screenRect, PixelImage& target,
                         Point at, bool reuse) {
    // Only the part on the screen is asked for; the rest is black.
    const Rect area = Intersect(screenRect, {0, 0, rootSize_.width, rootSize_.height});
    if (area != screenRect) {
        for (int y = 0; y < screenRect.Height(); ++y) {
            PixelImage::Pixel* row = target.Row(at.y + y) + at.x;
            std::fill(row, row + screenRect.Width(), PixelImage::Pixel{0});
        }
    }
    if (area.IsEmpty()) return true;
    // Where the visible part lands in the target: a request with left -10 and at.x 0 is clipped to
    // left 0, so to.x is 0 + 0 + 10 = 10 and the ten columns before it stay black.
    const Point to{at.x + area.left - screenRect.left, at.y + area.top - screenRect.top};
    if (!mirror_ || !reuse) return Fetch(session, area, target, to);
    Rect stale;
    // The copy may be larger than the area, hence the offsets below; stale receives the part that
    // must be fetched before the copy can be used.
    ScreenMirror::Copy& copy = mirror_->CopyFor(area, stale);
    if (!stale.IsEmpty()) {
        if (!Fetch(session, stale, copy.pixels,
                   {stale.left - copy.rect.left, stale.top - copy.rect.top})) {
            // Its stale part was not brought up to date, so the copy must not serve a later read.
            mirror_->Drop(copy);
            return false;
        }
        mirror_->Refreshed(copy, stale);
    }
    const PixelImage& pixels = copy.pixels;
    const Point from{area.left - copy.rect.left, area.top - copy.rect.top};
    // The target must be exactly as wide as the area, or a single pass would run over the pixels
    // beside it.
    if (area == copy.rect && target.Width() == area.Width() && to.x == 0) {
        // Rows follow each other in both: one pass.
        std::memcpy(target.Row(to.y), pixels.Data(),
                    static_cast<std::size_t>(area.Width()) *
                        static_cast<std::size_t>(area.Height()) * sizeof(PixelImage::Pixel));
        return true;
    }
    for (int y = 0; y < area.Height(); ++y) {
        std::memcpy(target.Row(to.y + y) + to.x, pixels.Row(from.y + y) + from.x,
                    static_cast<std::size_t>(area.Width()) * sizeof(PixelImage::Pixel));
    }
    return true;
}

bool X11Screen::Fetch(Connection::Session& session, const Rect& area, PixelImage& target,
                      Point at) {
    // Counts attempts, so a failed copy and its retry count as two.
    ++copiesAsked_;
    if (sharedMemory_) return CaptureShared(session, area, target, at);
    return CapturePlain(area, target, at);
}

bool X11Screen::CaptureShared(Connection::Session& session, const Rect& area, PixelImage& target,
                              Point at) {
    Display* display = connection_.Dpy();
    const int screen = connection_.ScreenNumber();
    Visual* visual = DefaultVisual(display, screen);
    if (!sharedImage_ || sharedImage_->width != area.Width() ||
        sharedImage_->height != area.Height()) {
        // XShmCreateImage stores the address of this local in obdata. It is replaced below by the
        // segment's own record before the image is used.
        XShmSegmentInfo placeholder{};
        sharedImage_.reset(XShmCreateImage(
            display, visual, static_cast<unsigned int>(DefaultDepth(display, screen)), ZPixmap,
            nullptr, &placeholder, static_cast<unsigned int>(area.Width()),
            static_cast<unsigned int>(area.Height())));
        if (!sharedImage_) return false;
    }
    XImage* image = sharedImage_.get();
    const auto needed =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    if (!segment_ || segment_->Size() < needed) {
        // Room for a whole-screen copy at once, so that alternating frame
        // and window copies do not reallocate.
        segment_.reset();
        // Bits are rounded up to whole bytes: at 32 bits per pixel a 1920 by 1080 screen needs 4 *
        // 1920 * 1080 = 8294400 bytes.
        const auto wholeScreen = static_cast<std::size_t>((image->bits_per_pixel + 7) / 8) *
                                 static_cast<std::size_t>(rootSize_.width) *
                                 static_cast<std::size_t>(rootSize_.height);
        segment_ = ShmSegment::Create(session, display, std::max(needed, wholeScreen));
        if (!segment_) return false;
    }
    // Set on every call, because the segment may have been replaced while the header was kept.
    image->data = segment_->Data();
    image->obdata = reinterpret_cast<char*>(segment_->Info());
    if (!XShmGetImage(display, connection_.Root(), image, area.left, area.top, AllPlanes) ||
        session.Failed()) {
        return false;
    }
    // The pixels are converted out at once, since the next shared copy overwrites the segment.
    CopyImage(*image, visual, display, DefaultColormap(display, screen), target, at.x, at.y);
    return true;
}

bool X11Screen::CapturePlain(const Rect& area, PixelImage& target, Point at) {
    Display* display = connection_.Dpy();
    const int screen = connection_.ScreenNumber();
    // Xlib allocates this image anew for each call, and the handle frees it with its pixels.
    const ImageHandle image(XGetImage(
        display, connection_.Root(), area.left, area.top, static_cast<unsigned int>(area.Width()),
        static_cast<unsigned int>(area.Height()), AllPlanes, ZPixmap));
    if (!image) return false;
    CopyImage(*image, DefaultVisual(display, screen), display, DefaultColormap(display, screen),
              target, at.x, at.y);
    return true;
}

}  // namespace dw::x11
