// What the main controller needs of its window, whatever draws it: the
// status panes, the buttons, the board view, the window's place on the
// desktop and the few services of the desktop shell. The Qt window
// implements it; tests use a recording one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_ids.h"
#include "app/teach_view.h"
#include "platform/geometry.h"
#include "platform/platform.h"

namespace dw {

struct RoomMenuEntry {
    unsigned command = 0;
    std::string caption;
    // A disabled entry only tells something (how to add rooms).
    bool enabled = true;

    friend bool operator==(const RoomMenuEntry&, const RoomMenuEntry&) = default;
};

// Logical dots per inch across and down.
struct Resolution {
    int x = 96;
    int y = 96;
};

class MainView {
public:
    virtual ~MainView() = default;

    // The window as the platform knows it, so that the game search never
    // takes it for the game; kNoWindow when it has none there.
    virtual WindowId OwnWindow() const = 0;

    // Pane 0 or 1 of the status line.
    virtual void SetStatusText(int pane, std::string_view text) = 0;
    virtual void SetButtonEnabled(int buttonId, bool enabled) = 0;
    virtual void SetButtonLook(int buttonId, const ButtonLook& look) = 0;

    // Asks for the board view to be painted again from the model. Safe from
    // any thread and never blocks: the play thread asks for it too.
    virtual void RepaintBoard() = 0;

    // Brings the window to the foreground and keeps it above other windows
    // or not.
    virtual void SetTopmost(bool topmost) = 0;
    // Shows the board panel, or folds it away: the buttons move up by
    // `collapseOffset`, the window loses that much height and the skin is
    // shown from that row on.
    virtual void SetExpanded(bool expanded, int collapseOffset) = 0;
    // The screen's resolution as the window sees it.
    virtual Resolution DotsPerInch() const = 0;
    // Makes the skin area this large, keeping the window's place.
    virtual void ResizeSkinArea(Size size) = 0;
    // The window's client area on the screen (its menu bar and face, not
    // the frame the desktop draws around it), and moving its top-left
    // corner to a point: the frame is not known before the window shows.
    virtual Rect WindowRect() const = 0;
    virtual void MoveWindow(Point topLeft) = 0;

    virtual void SetRoomsMenu(const std::vector<RoomMenuEntry>& rooms) = 0;
    // Opens a web address (or a local page) in the user's browser. When
    // that fails, now or later, the view tells the controller
    // (CRazurerIdoruDlg::OnUrlNotOpened).
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetWaitCursor(bool waiting) = 0;
    // The panel and question of Options > "Teach the game..."; null when
    // the window cannot teach (the menu item is then not offered).
    virtual TeachView* Teaching() { return nullptr; }
};

}  // namespace dw
