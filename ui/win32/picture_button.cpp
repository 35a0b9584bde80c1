/*
 * Wraps an owner-drawn Windows button and draws it as one of four pictures. A window subclass
 * watches the mouse and focus to keep hover_, each change of which asks for a repaint; the parent
 * then passes the draw request to Draw, which picks the picture from hover_ and the item state.
 * The window and the object can go in either order, and each unhooks the subclass.
 */
#include "ui/win32/picture_button.h"

#include <commctrl.h>

#include "platform/win32/text_conversion.h"

namespace dw::win32 {
namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 33;

}  // namespace

PictureButton::PictureButton(HWND parent, int controlId, POINT place)
    : button_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, place.x,
                              place.y, kButtonWidth, kButtonHeight, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)),
                              GetModuleHandleW(nullptr), nullptr)) {
    // The subclass holds this object's address, which therefore has to stay fixed for as long as
    // the window exists.
    if (button_) SetWindowSubclass(button_.get(), Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

PictureButton::~PictureButton() {
    // Unhooked before button_ destroys the window, so the messages of that destruction do not
    // reach an object half gone. A window destroyed earlier has left button_ empty.
    if (button_) RemoveWindowSubclass(button_.get(), Subclass, 0);
}

void PictureButton::SetBitmaps(const ButtonLook& look) {
    look_ = look;
    // The caption is for screen readers; the label is in the pictures.
    SetWindowTextW(button_.get(), ToWide(look.caption).c_str());
    // A pointer already resting on the button lights it again at its next move.
    hover_ = false;
    InvalidateRect(button_.get(), nullptr, FALSE);
}

ButtonFace PictureButton::Face(UINT itemState) const {
    return ChooseButtonFace((itemState & ODS_SELECTED) != 0, hover_,
                            (itemState & ODS_DISABLED) != 0);
}

void PictureButton::Draw(const DRAWITEMSTRUCT& item) {
    // The face is the index: a pressed button has the value 2 and takes pictures[2].
    const int id = look_.pictures[static_cast<std::size_t>(Face(item.itemState))];
    const GdiPictures::Entry& picture = pictures_.Get(id);
    DrawImage(item.hDC, picture.bitmap.get(), picture.image, 0, 0, false);
}

void PictureButton::MoveBy(int dy) {
    RECT rect{};
    GetWindowRect(button_.get(), &rect);
    // GetWindowRect gives screen coordinates, SetWindowPos wants the parent's. With the button at
    // (500, 300) and the parent's client area at (480, 250), the place is (20, 50), and MoveBy(10)
    // makes it (20, 60).
    MapWindowPoints(HWND_DESKTOP, GetParent(button_.get()), reinterpret_cast<POINT*>(&rect), 2);
    SetWindowPos(button_.get(), nullptr, rect.left, rect.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureButton::SetHover(bool hover) {
    if (hover_ == hover) return;
    hover_ = hover;
    InvalidateRect(button_.get(), nullptr, FALSE);
}

LRESULT CALLBACK PictureButton::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
    auto* button = reinterpret_cast<PictureButton*>(self);
    if (button == nullptr || !button->button_)
        return DefSubclassProc(window, message, wParam, lParam);
    return button->Handle(message, wParam, lParam);
}

LRESULT PictureButton::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Kept in a local because WM_NCDESTROY empties button_ before its last use of the handle.
    const HWND window = button_.get();
    switch (message) {
        case WM_MOUSEMOVE: {
            // A drag that began elsewhere does not light the button, nor
            // does a pointer over a window of another program's.
            const bool dragging = (wParam & MK_LBUTTON) != 0 && GetCapture() != window;
            if (!hover_ && !dragging && GetActiveWindow() != nullptr) {
                // Leave tracking ends once WM_MOUSELEAVE is sent, so it is requested each time the
                // button lights; without it the hover picture would stay.
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
                TrackMouseEvent(&track);
                SetHover(true);
            }
            break;
        }
        case WM_LBUTTONDBLCLK:
            // A quick second click is a click of its own, as on any button.
            return DefSubclassProc(window, WM_LBUTTONDOWN, wParam, lParam);
        case WM_MOUSELEAVE:
        case WM_KILLFOCUS:
            SetHover(false);
            break;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
            // TRUE stops further handling, which would put the class's own cursor back.
            return TRUE;
        case WM_ERASEBKGND:
            return 1;  // the picture covers the button
        case WM_NCDESTROY:
            // The window is going: the owner's handle must not destroy it again.
            RemoveWindowSubclass(window, Subclass, 0);
            static_cast<void>(button_.release());
            return DefSubclassProc(window, message, wParam, lParam);
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace dw::win32
