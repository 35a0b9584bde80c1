// Owners for the handles Xlib hands out, so that every one of them is released
// on every path from the line that obtains it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace dw::x11 {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// Memory that Xlib allocated for a reply (property data, child lists, ...).
struct XFreeDeleter {
    void operator()(void* memory) const {
        if (memory != nullptr) XFree(memory);
    }
};
template <typename T>
using XMemory = std::unique_ptr<T, XFreeDeleter>;

// An XImage whose pixel memory Xlib allocated (XGetImage).
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImageHandle = std::unique_ptr<XImage, ImageDestroyer>;

// An XImage laid over memory it does not own (a shared-memory segment).
// XDestroyImage would free both the pixel pointer and the segment record, so
// they are detached first and only the header goes.
struct BorrowedImageDestroyer {
    void operator()(XImage* image) const {
        image->data = nullptr;
        image->obdata = nullptr;
        XDestroyImage(image);
    }
};
using BorrowedImageHandle = std::unique_ptr<XImage, BorrowedImageDestroyer>;

// Strings from XTextPropertyToTextList and its kin.
struct TextListFreer {
    void operator()(char** list) const { XFreeStringList(list); }
};
using TextListHandle = std::unique_ptr<char*, TextListFreer>;

}  // namespace dw::x11
