/*
 * Runs the practice table in a fixed-size Win32 window. A timer tick only marks the picture area
 * for repainting; the WM_PAINT that follows moves the clock on, has the table paint its picture,
 * brings the tally up to date and then draws tally bar, margin and picture. While the window is
 * minimised the tick does the clock and tally steps itself. Between frames a completed click goes
 * to the table at its picture point and asks for another paint. The table and clock are held by
 * reference, so they must outlive the window.
 */
#include "practice/win32_window/practice_window.h"

#include "platform/win32/dib_info.h"
#include "platform/win32/text_conversion.h"
#include "practice/table_geometry.h"
#include "practice/window/practice_window_names.h"

namespace dw::practice {
namespace {

constexpr UINT_PTR kFrameTimer = 1;
// The line with the tallies above the page.
constexpr int kBarHeight = 24;
constexpr COLORREF kBarColour = RGB(0xEE, 0xEE, 0xEE);
constexpr COLORREF kPageColour = RGB(0xFF, 0xFF, 0xFF);

// The picture's place in client coordinates. Painting, hit testing and click conversion all use
// this one rectangle, so they move together when the layout changes.
const RECT kGameRect{kGameMargin, kBarHeight + kGameMargin, kGameMargin + kGameWidth,
                     kBarHeight + kGameMargin + kGameHeight};
const RECT kBarRect{0, 0, kGameWidth + 2 * kGameMargin, kBarHeight};

// PtInRect leaves out the right and bottom edges, so a point that passes lies within 0 to
// kGameWidth - 1 and 0 to kGameHeight - 1 once the rectangle's origin is subtracted.
bool OnPicture(POINT p) {
    return PtInRect(&kGameRect, p) != FALSE;
}

}  // namespace

// If the class or the window cannot be made, window_ stays null and no timer is started; the owner
// must test the object before using it.
Win32PracticeWindow::Win32PracticeWindow(PracticeTable& table, FrameClock& clock)
    : table_(table),
      clock_(clock),
      picture_(kGameWidth, kGameHeight),
      class_(win32::ToWide(kPracticeWindowClass), Procedure),
      barBrush_(CreateSolidBrush(kBarColour)),
      pageBrush_(CreateSolidBrush(kPageColour)) {
    if (!class_) return;
    // A fixed window: the picture is one screen pixel per game pixel.
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kGameWidth + 2 * kGameMargin, kBarHeight + kGameHeight + 2 * kGameMargin};
    // Turns the wanted client area into outer window bounds. Left and top usually become negative,
    // so the size passed on has to be a difference of edges, not right and bottom alone.
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    const std::wstring title = win32::ToWide(kPracticeWindowTitle);
    window_.reset(CreateWindowExW(0, class_.Name(), title.c_str(), kStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, class_.Instance(), this));
    if (window_) SetTimer(window_.get(), kFrameTimer, kFrameIntervalMs, nullptr);
}

Win32PracticeWindow::~Win32PracticeWindow() {
    if (window_) KillTimer(window_.get(), kFrameTimer);
}

void Win32PracticeWindow::Show() {
    ShowWindow(window_.get(), SW_SHOWNORMAL);
    UpdateWindow(window_.get());
    SetForegroundWindow(window_.get());
}

LRESULT CALLBACK Win32PracticeWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    // The constructor passes `this` as the creation parameter; storing it here lets later messages
    // find their object. A message that comes before this one finds a null pointer and gets
    // default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32PracticeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent while CreateWindowExW runs arrive before window_ is set.
    if (self == nullptr || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT Win32PracticeWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_.get();
    // The casts keep the sign: with the mouse captured, a point left of or above the client area
    // is negative. A low word of 0xFFFB must read as -5, not 65531.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // every pixel is painted
        case WM_TIMER:
            if (wParam != kFrameTimer) break;
            if (IsIconic(window)) {
                // No frame is painted while minimised, but the game and its
                // tally go on for whoever reads them.
                NextFrame();
                table_.View();
                FramePainted();
            } else {
                InvalidateRect(window, &kGameRect, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
            ButtonDown(point);
            return 0;
        case WM_LBUTTONUP:
            ButtonUp(point);
            return 0;
        case WM_KEYDOWN:
            // Ctrl+Q closes the table, as the Quit button of the Qt window.
            if (wParam == 'Q' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
                PostMessageW(window, WM_CLOSE, 0, 0);
                return 0;
            }
            break;
        case WM_DESTROY:
            // The window is going: the owner's handle must not destroy it again.
            KillTimer(window, kFrameTimer);
            // From here on window_ is null, so Procedure passes the remaining messages, such as
            // WM_NCDESTROY, to DefWindowProcW, and the destructor skips its KillTimer.
            static_cast<void>(window_.release());
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Win32PracticeWindow::NextFrame() {
    clock_.NextFrame();
}

// FramePainted has to come before the bar is drawn, because it refreshes the shown_ that the bar's
// text is made from.
void Win32PracticeWindow::Paint() {
    const win32::PaintScope paint(window_.get());
    const HDC dc = paint.Dc();
    NextFrame();
    table_.Paint(picture_);
    FramePainted();

    FillRect(dc, &kBarRect, barBrush_.get());
    const std::wstring tally = win32::ToWide(DescribeRefereeTally(shown_));
    RECT text = kBarRect;
    text.left += kGameMargin / 2;
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, tally.c_str(), static_cast<int>(tally.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    // The page around the picture.
    RECT client{};
    GetClientRect(window_.get(), &client);
    // The picture is cut out of the page region, so the margin fill never touches it and it does
    // not flash white before each frame is copied.
    const win32::RegionHandle page(CreateRectRgn(0, kBarHeight, client.right, client.bottom));
    const win32::RegionHandle game(CreateRectRgnIndirect(&kGameRect));
    CombineRgn(page.get(), page.get(), game.get(), RGN_DIFF);
    FillRgn(dc, page.get(), pageBrush_.get());

    const BITMAPINFO info = win32::TopDownDib32(kGameWidth, kGameHeight);
    StretchDIBits(dc, kGameRect.left, kGameRect.top, kGameWidth, kGameHeight, 0, 0, kGameWidth,
                  kGameHeight, picture_.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void Win32PracticeWindow::FramePainted() {
    const RefereeTally tally = RefereeTally::Of(table_.GetReferee());
    // anyShown_ lets the first frame through even when its tally equals the default one in shown_.
    if (anyShown_ && tally == shown_) return;
    anyShown_ = true;
    shown_ = tally;
    // Ticks and clicks invalidate the picture area only, so a changed tally must ask for the bar
    // itself.
    InvalidateRect(window_.get(), &kBarRect, FALSE);
    if (refereeChanged) refereeChanged(tally);
}

void Win32PracticeWindow::ButtonDown(POINT client) {
    pressedOnGame_ = OnPicture(client);
    // The button may come up outside the window; it is ours until then.
    if (pressedOnGame_) SetCapture(window_.get());
}

void Win32PracticeWindow::ButtonUp(POINT client) {
    const bool click = pressedOnGame_ && OnPicture(client);
    pressedOnGame_ = false;
    // The capture is held only after a press on the picture, and is given up even when the release
    // makes no click.
    if (GetCapture() == window_.get()) ReleaseCapture();
    if (!click) return;
    // Client to picture coordinates: a release at (kGameMargin + 10, kBarHeight + kGameMargin + 5)
    // reaches the table as (10, 5).
    table_.Click({client.x - kGameRect.left, client.y - kGameRect.top});
    InvalidateRect(window_.get(), &kGameRect, FALSE);
}

}  // namespace dw::practice
