// The practice table in a browser-like window on a virtual desktop of its
// own: the scene that the headless runner plays and reads.
#pragma once

#include <memory>

#include "platform/virtual/virtual_platform.h"
#include "practice/browser_window.h"
#include "practice/practice_table.h"

namespace dw::cli {

class PracticeSession {
public:
    explicit PracticeSession(const practice::TableOptions& options,
                             Point windowTopLeft = {240, 120});
    // Closes the window first: its content refers to the table.
    ~PracticeSession();
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    VirtualPlatform& Platform() { return platform_; }
    practice::PracticeTable& Table() { return table_; }
    WindowId Window() const { return window_; }

private:
    VirtualPlatform platform_;
    practice::PracticeTable table_;
    WindowId window_ = kNoWindow;
};

}  // namespace dw::cli
