/*
 * Builds the program's main window and carries messages between Windows and the controller. The
 * constructor creates the window, the board view, the buttons and the teach panel, and the
 * controller last. From then on Handle passes timers and commands to the controller, which calls
 * back through the methods below to change texts, buttons, size and place. skinArea_ holds the
 * wanted client size, and FitWindowToClient makes the real window follow it. Painting and window
 * changes belong to the window's thread; RepaintBoard may be called from the play thread too and
 * therefore goes through postTarget_ and a posted message.
 */
#include "ui/win32/win32_main_window.h"

#include <shellapi.h>

#include "engine/board_drawing.h"
#include "platform/win32/text_conversion.h"
#include "platform/win32/window_ids.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/shell_open.h"
#include "ui/win32/window_owner.h"

namespace dw::win32 {
namespace {

// A repaint of the board view asked for from any thread.
constexpr UINT kRepaintBoardMessage = WM_APP + 1;
// No sizing border and no maximise box: the size comes from skinArea_ alone. FitWindowToClient
// computes the frame from this same style, so the two must stay in step.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kWorkAreaMargin = 8;

POINT ToPoint(Point point) {
    return {point.x, point.y};
}

}  // namespace

// Both panes hang from the bottom edge, so they follow the window when it collapses. For a client
// area of 400 by 300, pane 0 is 25 to 320 across and 280 to 298 down, and pane 1 is 158 to 400
// across. Any index but 0 gives pane 1.
RECT PaneRect(int index, SIZE client) {
    const LONG w = client.cx;
    const LONG h = client.cy;
    if (index == 0) return {25, h - 20, w - 80, h - 2};
    return {158, h - 20, w, h - 2};
}

Win32MainWindow::Win32MainWindow(Platform& platform, CConfig config, WindowExtras* extras)
    : platform_(platform),
      class_(kMainWindowClass, Procedure),
      boardClass_(L"DaubwiseBoardView", BoardProcedure),
      statusFont_(MakeFont(L"Arial", kStatusFontPoints, false)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDM_MAIN_MENU));
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_MAIN));
    window_.reset(CreateWindowExW(0, class_.Name(), kMainWindowTitle, kWindowStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, kSkinWidth, kSkinHeight, nullptr, menu, instance,
                                  this));
    if (!window_) {
        // A created window owns its menu and destroys it; without a window that falls to this
        // code. The constructor then ends with controller_ empty, which is why the methods test
        // it.
        if (menu != nullptr) DestroyMenu(menu);
        return;
    }
    const HWND window = window_.get();
    // The copy of the handle that RepaintBoard reads from other threads. It is cleared before the
    // window goes, so that nothing more is posted to it.
    postTarget_ = window;
    timers_.Attach(window);
    const HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_DAUBWISE));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

    // The window menu gets the About item below a separator.
    if (const HMENU system = GetSystemMenu(window, FALSE)) {
        wchar_t caption[64] = L"&About Daubwise...";
        LoadStringW(instance, IDS_ABOUT_DAUBWISE, caption, static_cast<int>(std::size(caption)));
        AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
        // Without extras there is nothing to answer this command, so the item is shown greyed,
        // like Options and About in the menu bar below.
        AppendMenuW(system, MF_STRING | (extras ? 0 : MF_GRAYED), kCommandAboutDaubwise, caption);
    }
    if (!extras) {
        EnableMenuItem(menu, kCommandOptions, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(menu, kCommandAbout, MF_BYCOMMAND | MF_GRAYED);
    }

    // Passing this as the creation parameter lets BoardProcedure find its owner. Until controller_
    // exists the view gets only default handling, as there is no board to draw yet.
    boardView_.reset(CreateWindowExW(
        0, boardClass_.Name(), L"", WS_CHILD | WS_VISIBLE, 0, 0, kSkinWidth, kBoardViewHeight,
        window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBoardViewId)), instance, this));
    for (const int id : {kStartButtonId, kPlayHintButtonId, kShowHintButtonId, kCollapseButtonId})
        buttons_[id] = std::make_unique<PictureButton>(window, id, ToPoint(SkinButtonPlace(id)));

    // Placed at the top right of the work area, beside the browser that
    // usually fills the left.
    FitWindowToClient();
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(window, &frame);
    // Needs the final frame width, so it follows the fitting. With a work area ending at 1920 and
    // a frame 400 wide, the left edge lands at 1512.
    SetWindowPos(window, nullptr, work.right - (frame.right - frame.left) - kWorkAreaMargin,
                 work.top + kWorkAreaMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    teachPanel_ = std::make_unique<TeachPanel>(window);
    // The panel exists before the controller, and controller_ stays empty until its constructor
    // has returned, hence the test in both callbacks.
    teachPanel_->answered = [this](const std::string& text) {
        if (controller_) controller_->OnTeachAnswer(text);
    };
    teachPanel_->closed = [this] {
        if (controller_) controller_->OnTeachClosed();
    };
    controller_ =
        std::make_unique<CRazurerIdoruDlg>(platform, *this, timers_, std::move(config), extras);
    // Kept apart from the constructor so that messages and callbacks arriving while it runs
    // already find controller_ set.
    controller_->OnInitDialog();
}

Win32MainWindow::~Win32MainWindow() {
    // The play thread stops before anything it paints or posts to goes.
    if (controller_) controller_->OnClose();
    // Child windows go before their parent, and the controller goes last because the window
    // procedures still test it. After a normal close OnClose has already run once in Close, so it
    // must bear a second call.
    postTarget_ = nullptr;
    teachPanel_.reset();
    buttons_.clear();
    boardView_.reset();
    window_.reset();
    controller_.reset();
}

bool Win32MainWindow::IsDialogMessageFor(MSG& message) {
    return teachPanel_ && teachPanel_->IsDialogMessageFor(message);
}

void Win32MainWindow::Show(int showCommand) {
    ShowWindow(window_.get(), showCommand);
    UpdateWindow(window_.get());
}

void Win32MainWindow::FitWindowToClient() {
    // Starts from the wanted client size and adds borders, caption and one row of menu at the
    // window's own DPI, or at 96 when that can't be read.
    RECT frame{0, 0, skinArea_.cx, skinArea_.cy};
    const UINT dpi = GetDpiForWindow(window_.get());
    AdjustWindowRectExForDpi(&frame, kWindowStyle, TRUE, 0,
                             dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi);
    SetWindowPos(window_.get(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more room than the frame calculation
    // knows: grow until the client area is the skin area.
    RECT client{};
    GetClientRect(window_.get(), &client);
    if (client.bottom != skinArea_.cy) {
        RECT window{};
        GetWindowRect(window_.get(), &window);
        // The window grows by what the client area lacks: with 300 wanted and 280 found, a frame
        // 360 high becomes 380.
        SetWindowPos(window_.get(), nullptr, 0, 0, window.right - window.left,
                     window.bottom - window.top + skinArea_.cy - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CALLBACK Win32MainWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto* self = OwnerOf<Win32MainWindow>(window, message, lParam);
    // Messages sent while CreateWindowExW runs arrive before window_ is set.
    if (self == nullptr || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT CALLBACK Win32MainWindow::BoardProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    auto* self = OwnerOf<Win32MainWindow>(window, message, lParam);
    if (self != nullptr && self->controller_) {
        if (message == WM_PAINT) {
            self->PaintBoard(window);
            return 0;
        }
        if (message == WM_ERASEBKGND) return 1;  // the painting covers the view
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_.get();
    // The hook sees each message first and can swallow it by returning true, even WM_CLOSE or
    // WM_PAINT.
    if (messageHook && messageHook(message, wParam, lParam)) return 0;
    switch (message) {
        case WM_PAINT:
            PaintSkin();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the skin covers the client area
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const auto button = buttons_.find(static_cast<int>(item.CtlID));
            if (button == buttons_.end()) break;
            button->second->Draw(item);
            return TRUE;
        }
        case WM_TIMER:
            if (controller_) controller_->OnTimer(static_cast<int>(wParam));
            return 0;
        case kRepaintBoardMessage:
            // Runs on the window's thread, whichever thread asked. Several requests before the
            // next WM_PAINT end in a single painting.
            if (boardView_) InvalidateRect(boardView_.get(), nullptr, FALSE);
            return 0;
        case WM_COMMAND: {
            const unsigned id = LOWORD(wParam);
            const unsigned code = HIWORD(wParam);
            // Buttons report clicks; menus and accelerators their ids.
            if (lParam != 0 && code != BN_CLICKED) break;
            Command(id);
            return 0;
        }
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of this value itself, so they are masked off: 0xF023
            // still compares as 0xF020, SC_MINIMIZE. kCommandAboutDaubwise must therefore have
            // those bits zero.
            if ((wParam & 0xFFF0) == kCommandAboutDaubwise) {
                Command(kCommandAboutDaubwise);
                return 0;
            }
            // When minimiseRequested returns true it has dealt with the request and Windows does
            // not minimise the window; otherwise the default handling does.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && minimiseRequested && minimiseRequested())
                return 0;
            break;
        case WM_SETCURSOR:
            // Windows asks for the cursor again whenever the mouse moves, so the wait cursor would
            // be lost without this answer. Child windows ask their parent first by default, so it
            // holds over them too.
            if (waiting_) {
                SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
                return TRUE;
            }
            break;
        case WM_DPICHANGED: {
            // The skin stays 1:1; the controller's rule sizes the window.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            // Only the corner of the suggested rectangle is used; the size is worked out afresh
            // for the new DPI.
            SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            FitWindowToClient();
            return 0;
        }
        case WM_CLOSE:
            Close();
            return 0;
        case WM_DESTROY:
            postTarget_ = nullptr;
            // The window is going: the owner's handle must not destroy it again.
            static_cast<void>(window_.release());
            // The board view is a child and is destroyed along with this window, so its handle is
            // given up as well. With window_ empty, Procedure leaves the remaining messages to the
            // default handling.
            static_cast<void>(boardView_.release());
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Win32MainWindow::Command(unsigned id) {
    switch (id) {
        case IDCANCEL:
        case IDC_TRAY_EXIT:
            // Posted instead of closed here, so the running command returns first and each way out
            // passes through the same WM_CLOSE handling.
            PostMessageW(window_.get(), WM_CLOSE, 0, 0);
            return;
        default:
            if (controller_) controller_->OnCommand(id);
            return;
    }
}

void Win32MainWindow::Close() {
    // Auto-play ends before the window goes: the play thread is stopped and
    // waited for here, with no click left half done.
    if (controller_) controller_->OnClose();
    postTarget_ = nullptr;
    // Sends WM_DESTROY before it returns, which gives up the handles and ends the message loop.
    // The controller itself lives on until the destructor.
    DestroyWindow(window_.get());
}

void Win32MainWindow::PaintSkin() {
    const PaintScope paint(window_.get());
    const HDC dc = paint.Dc();
    RECT client{};
    GetClientRect(window_.get(), &client);
    // Beyond the skin (a window enlarged for a high resolution) is black.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const GdiPictures::Entry& skin = pictures_.Get(kSkinBitmap);
    if (skin.bitmap) {
        const MemoryDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), skin.bitmap.get());
        // Collapsed, the copy skips the top collapseOffset_ rows of the skin: with an offset of
        // 120, client row 0 shows skin row 120, and the part below the board moves up to the top.
        BitBlt(dc, 0, 0, client.right, client.bottom, source.get(), 0,
               expanded_ ? 0 : collapseOffset_, SRCCOPY);
    }
    const SelectedObject font(dc, statusFont_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    for (int pane = 0; pane < 2; ++pane) {
        RECT box = PaneRect(pane, {client.right, client.bottom});
        const std::wstring& text = paneText_[static_cast<std::size_t>(pane)];
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
    }
}

void Win32MainWindow::PaintBoard(HWND view) {
    const PaintScope paint(view);
    const HDC dc = paint.Dc();
    RECT client{};
    GetClientRect(view, &client);
    // Drawn off the screen first, so the view never flickers.
    const MemoryDc memory(CreateCompatibleDC(dc));
    const BitmapHandle canvas(CreateCompatibleBitmap(dc, client.right, client.bottom));
    // If the off-screen canvas can't be made, this painting is dropped and the view keeps its old
    // pixels.
    if (!memory || !canvas) return;
    // Declared after the canvas and the memory DC, so it is destroyed before them; GDI does not
    // delete a bitmap that is still selected into a DC.
    const SelectedObject selected(memory.get(), canvas.get());
    boardPainter_.Paint(memory.get(), DrawBoardView(controller_->Board()));
    BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
}

WindowId Win32MainWindow::OwnWindow() const {
    return ToId(window_.get());
}

void Win32MainWindow::SetStatusText(int pane, std::string_view text) {
    if (pane < 0 || pane > 1) return;
    std::wstring wide = ToWide(text);
    std::wstring& shown = paneText_[static_cast<std::size_t>(pane)];
    // An unchanged text costs no repaint. A changed one invalidates only its own pane, where
    // PaintSkin lays the skin over the old text before drawing the new.
    if (shown == wide) return;
    shown = std::move(wide);
    RECT client{};
    GetClientRect(window_.get(), &client);
    const RECT box = PaneRect(pane, {client.right, client.bottom});
    InvalidateRect(window_.get(), &box, FALSE);
}

void Win32MainWindow::SetButtonEnabled(int buttonId, bool enabled) {
    // Ids without a button are ignored, here and in SetButtonLook.
    if (const auto button = buttons_.find(buttonId); button != buttons_.end())
        EnableWindow(button->second->Handle(), enabled ? TRUE : FALSE);
}

void Win32MainWindow::SetButtonLook(int buttonId, const ButtonLook& look) {
    if (const auto button = buttons_.find(buttonId); button != buttons_.end())
        button->second->SetBitmaps(look);
}

// The handle is loaded once, so the test and the post use the same value even if the window's
// thread clears postTarget_ in between. After that the request is simply dropped.
void Win32MainWindow::RepaintBoard() {
    // Posted: the play thread asks too, and must never wait for this thread.
    if (const HWND target = postTarget_.load()) PostMessageW(target, kRepaintBoardMessage, 0, 0);
}

void Win32MainWindow::SetTopmost(bool topmost) {
    const HWND window = window_.get();
    SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Only a visible window is brought to the front; one that is hidden keeps its new place in the
    // order without taking the focus.
    if (IsWindowVisible(window)) SetForegroundWindow(window);
}

void Win32MainWindow::SetExpanded(bool expanded, int collapseOffset) {
    // Shifts are relative, so repeating a state would move the buttons twice. For the same reason
    // collapsing and expanding must be given the same offset. With an offset of 120 and a skin
    // area 300 high, collapsing moves the buttons up by 120 and leaves 180; expanding adds the 120
    // again.
    if (expanded == expanded_) return;
    collapseOffset_ = collapseOffset;
    const int shift = expanded ? collapseOffset : -collapseOffset;
    ShowWindow(boardView_.get(), expanded ? SW_SHOWNA : SW_HIDE);
    for (auto& [id, button] : buttons_) button->MoveBy(shift);
    skinArea_.cy += shift;
    expanded_ = expanded;
    FitWindowToClient();
    // The same client pixels now show another part of the skin, so all of it is repainted.
    InvalidateRect(window_.get(), nullptr, FALSE);
}

Resolution Win32MainWindow::DotsPerInch() const {
    const int dpi = static_cast<int>(GetDpiForWindow(window_.get()));
    // With no DPI to be had, the caller gets a default Resolution.
    if (dpi <= 0) return {};
    return {dpi, dpi};
}

void Win32MainWindow::ResizeSkinArea(Size size) {
    skinArea_ = {size.width, size.height};
    FitWindowToClient();
}

Rect Win32MainWindow::WindowRect() const {
    // The client area: the face below the menu bar. MoveWindow takes the
    // same corner, so a place kept in the settings comes back exactly.
    RECT client{};
    GetClientRect(window_.get(), &client);
    POINT corner{0, 0};
    ClientToScreen(window_.get(), &corner);
    return {corner.x, corner.y, corner.x + client.right, corner.y + client.bottom};
}

void Win32MainWindow::MoveWindow(Point topLeft) {
    RECT frame{};
    GetWindowRect(window_.get(), &frame);
    POINT corner{0, 0};
    ClientToScreen(window_.get(), &corner);
    // The frame is placed so that the client corner lands on topLeft. With the frame at (100, 100)
    // and the client corner at (108, 151), a request for (200, 200) puts the frame at (192, 149).
    SetWindowPos(window_.get(), nullptr, topLeft.x - (corner.x - frame.left),
                 topLeft.y - (corner.y - frame.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MainWindow::SetRoomsMenu(const std::vector<RoomMenuEntry>& rooms) {
    // Finds the rooms menu by position, the second in the menu bar, so the menu resource must keep
    // that order.
    const HMENU roomsMenu = GetSubMenu(GetMenu(window_.get()), 1);
    if (roomsMenu == nullptr) return;
    while (GetMenuItemCount(roomsMenu) > 0) DeleteMenu(roomsMenu, 0, MF_BYPOSITION);
    // The old items are gone by now, so the menu holds just these rooms. A chosen one comes back
    // as WM_COMMAND with room.command and goes to the controller.
    for (const RoomMenuEntry& room : rooms)
        AppendMenuW(roomsMenu, MF_STRING | (room.enabled ? 0u : MF_GRAYED), room.command,
                    ToWide(room.caption).c_str());
    DrawMenuBar(window_.get());
}

void Win32MainWindow::OpenUrl(const std::string& url) {
    // Recorded before the attempt, so addresses that fail to open are in the list as well.
    openedUrls_.push_back(url);
    if (!OpenInShell(url) && controller_) controller_->OnUrlNotOpened(url);
}

void Win32MainWindow::SetWaitCursor(bool waiting) {
    waiting_ = waiting;
    // Set at once, since WM_SETCURSOR comes only with the next mouse movement; from then on
    // waiting_ keeps the wait cursor in place.
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(waiting ? IDC_WAIT : IDC_ARROW)));
}

}  // namespace dw::win32
