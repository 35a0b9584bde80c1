/*
 * Opens the practice table in a browser-like window on the session's own virtual desktop, and
 * closes it again when the session ends.
 */
#include "tools/daubwise-cli/practice_session.h"

#include "platform/virtual/scene.h"

namespace dw::cli {

PracticeSession::PracticeSession(const practice::TableOptions& options, Point windowTopLeft)
    : table_(platform_.GetClock(), options) {
    const Rect rect{windowTopLeft.x, windowTopLeft.y,
                    windowTopLeft.x + practice::kBrowserSize.width,
                    windowTopLeft.y + practice::kBrowserSize.height};
    window_ =
        AddBrowserWindow(platform_.Desktop(), practice::kBrowserClass, practice::kBrowserTitle,
                         rect, std::make_shared<practice::BrowserWindow>(table_));
}

PracticeSession::~PracticeSession() {
    // A destructor's body runs before its members are destroyed, so table_ and platform_ still
    // exist here.
    platform_.Desktop().CloseWindow(window_);
}

}  // namespace dw::cli
