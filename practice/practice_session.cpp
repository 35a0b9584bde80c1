/*
 * Shows a practice table in a browser window on a virtual desktop for as long as the session
 * lives, and tells where the game picture stands on the screen.
 */
#include "practice/practice_session.h"

#include "platform/virtual/scene.h"

namespace dw::practice {

PracticeSession::PracticeSession(VirtualDesktop& desktop, Clock& clock, TableOptions options,
                                 Point at)
    : desktop_(desktop), table_(std::make_unique<PracticeTable>(clock, options)) {
    // The content takes a reference to the table, so the table has to exist by now.
    window_ = AddBrowserWindow(desktop_, kBrowserClass, kBrowserTitle,
                               {at.x, at.y, at.x + kBrowserSize.width, at.y + kBrowserSize.height},
                               std::make_shared<BrowserWindow>(*table_));
}

PracticeSession::~PracticeSession() {
    // The window's content refers to the table: it goes first.
    desktop_.CloseWindow(window_);
}

Point PracticeSession::GameOrigin() const {
    const Rect r = desktop_.WindowRect(window_);
    return {r.left + kGameOffset.x, r.top + kGameOffset.y};
}

}  // namespace dw::practice
