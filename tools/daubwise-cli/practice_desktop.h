// A virtual platform of its own with the practice table open in a browser
// window on it: the scene that the headless runner plays and reads.
#pragma once

#include "platform/virtual/virtual_platform.h"
#include "practice/practice_session.h"

namespace dw::cli {

class PracticeDesktop {
public:
    explicit PracticeDesktop(const practice::TableOptions& options)
        : session_(platform_.Desktop(), platform_.GetClock(), options) {}

    VirtualPlatform& Platform() { return platform_; }
    practice::PracticeTable& Table() { return session_.Table(); }
    WindowId Window() const { return session_.Window(); }

private:
    VirtualPlatform platform_;  // first: the session's window lives on it
    practice::PracticeSession session_;
};

}  // namespace dw::cli
