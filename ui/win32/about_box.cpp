/*
 * Shows a modal dialog with notices and two links that the dialog draws and hit-tests itself. Run
 * hands the object to the static Procedure, which stores it in the dialog and forwards messages to
 * Handle. The link controls supply just their rectangles, which Paint and LinkAt both read, so
 * drawing and clicking agree on the place.
 */
#include "ui/win32/about_box.h"

#include <string>

#include "app/project_links.h"
#include "platform/win32/text_conversion.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/shell_open.h"

namespace dw::win32 {
namespace {

constexpr const wchar_t* kMakerNotice =
    L"Made by the Daubwise developers.\r\nIt sees the game only through the screen.";
constexpr const wchar_t* kWarningNotice =
    L"Warning: this program is protected by copyright law. Unauthorised reproduction or "
    L"distribution of it, or of any part of it, is prohibited by law.";
constexpr const wchar_t* kTrademarkNotice =
    L"Fortune Bingo and Pogo are trademarks of their owners.  Daubwise is not made, endorsed or "
    L"supported by them.  All other names are the property of their owners.";
constexpr COLORREF kLinkColour = RGB(0, 0, 255);

// In screen coordinates. The rectangle stays zero when the control does not exist, and then no
// point lies inside it.
RECT ControlRect(HWND dialog, int control) {
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, control), &rect);
    return rect;
}

}  // namespace

void AboutBox::Run(HWND owner) {
    // Returns only after EndDialog, so the pointer to this object stays valid while the dialog is
    // open.
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUT), owner, Procedure,
                    reinterpret_cast<LPARAM>(this));
    // The notice controls used the font until the dialog was gone.
    noticeFont_.reset();
}

INT_PTR CALLBACK AboutBox::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find no pointer stored yet
    // and get the default handling.
    auto* self = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return self == nullptr ? FALSE : self->Handle(dialog, message, wParam, lParam);
}

// Takes a point in screen coordinates, as GetCursorPos gives it, and returns the link's control
// id, or 0 for none.
int AboutBox::LinkAt(HWND dialog, POINT screen) {
    for (const int link : {IDC_WEBSITE_LINK, IDC_CONTACT_LINK}) {
        const RECT area = ControlRect(dialog, link);
        if (PtInRect(&area, screen)) return link;
    }
    return 0;
}

void AboutBox::Paint(HWND dialog) {
    const PaintScope paint(dialog);
    const HDC dc = paint.Dc();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kLinkColour);
    // The dialog's own font, so the links match the text of its other controls.
    const SelectedObject font(dc,
                              reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    for (const auto& [link, text] :
         {std::pair{IDC_WEBSITE_LINK, kWebsiteText}, std::pair{IDC_CONTACT_LINK, kSupportMail}}) {
        RECT area = ControlRect(dialog, link);
        // Treats the rectangle as two points and moves both from screen to client coordinates,
        // which the drawing needs.
        MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&area), 2);
        const std::wstring wide = ToWide(text);
        // Without DT_NOPREFIX an ampersand in the text would vanish and underline the next
        // character.
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
}

INT_PTR AboutBox::Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // The small print: 11 pixels high, light, the system's face.
            noticeFont_.reset(CreateFontW(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          DEFAULT_PITCH, nullptr));
            SetDlgItemTextW(dialog, IDC_MAKER_NOTICE, kMakerNotice);
            for (const auto& [control, text] :
                 {std::pair{IDC_WARNING_NOTICE, kWarningNotice},
                  std::pair{IDC_TRADEMARK_NOTICE, kTrademarkNotice}}) {
                // WM_SETFONT hands over the handle without copying the font, so noticeFont_ keeps
                // it until Run has seen the dialog close.
                SendDlgItemMessageW(dialog, control, WM_SETFONT,
                                    reinterpret_cast<WPARAM>(noticeFont_.get()), TRUE);
                SetDlgItemTextW(dialog, control, text);
            }
            return TRUE;
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        case WM_LBUTTONDOWN: {
            POINT screen{};
            GetCursorPos(&screen);
            const int link = LinkAt(dialog, screen);
            if (link == IDC_WEBSITE_LINK) OpenInShell(kWebsiteUrl);
            if (link == IDC_CONTACT_LINK) OpenInShell(kContactUrl);
            return FALSE;
        }
        case WM_SETCURSOR: {
            POINT screen{};
            GetCursorPos(&screen);
            if (LinkAt(dialog, screen) == 0) return FALSE;
            SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
            // A dialog procedure's TRUE just says the message was handled; its actual result goes
            // through DWLP_MSGRESULT. Without it the default handling could set the arrow again.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        case WM_COMMAND:
            // IDCANCEL also arrives for Esc and the title bar's close button.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace dw::win32
