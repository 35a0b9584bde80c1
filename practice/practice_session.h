// The practice table on the virtual desktop: a browser window that shows the
// game and passes it the clicks that land on it, for tests, demos and
// headless runs of the assistant.
#pragma once

#include <memory>

#include "platform/virtual/virtual_desktop.h"
#include "practice/browser_window.h"
#include "practice/practice_table.h"

namespace dw::practice {

class PracticeSession {
public:
    // Opens the browser window with its top-left corner at `at` (screen).
    PracticeSession(VirtualDesktop& desktop, Clock& clock, TableOptions options,
                    Point at = {120, 80});
    ~PracticeSession();
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    PracticeTable& Table() { return *table_; }
    WindowId Window() const { return window_; }
    // Screen position of the game picture's top-left corner.
    Point GameOrigin() const;

private:
    VirtualDesktop& desktop_;
    std::unique_ptr<PracticeTable> table_;
    WindowId window_{};
};

}  // namespace dw::practice
