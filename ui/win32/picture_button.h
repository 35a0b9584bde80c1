// CBitmapBtn on Win32: an owner-drawn push button that shows one of four
// pictures (normal, hover, pressed, disabled) and the hand cursor. The
// parent forwards WM_DRAWITEM for it to Draw.
#pragma once

#include <windows.h>

#include <array>

#include "app/command_ids.h"
#include "platform/win32/win32_handles.h"
#include "ui/win32/button_face.h"
#include "ui/win32/gdi_pictures.h"

namespace dw::win32 {

class PictureButton {
public:
    // Creates the button as a child of `parent` at `place` (96 x 33).
    PictureButton(HWND parent, int controlId, POINT place);
    ~PictureButton();
    PictureButton(const PictureButton&) = delete;
    PictureButton& operator=(const PictureButton&) = delete;

    HWND Handle() const { return button_.get(); }
    void SetBitmaps(const ButtonLook& look);
    const ButtonLook& Look() const { return look_; }
    bool Hover() const { return hover_; }
    ButtonFace Face(UINT itemState) const;
    // WM_DRAWITEM for this button.
    void Draw(const DRAWITEMSTRUCT& item);
    // Moves by `dy` pixels, keeping the size.
    void MoveBy(int dy);

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void SetHover(bool hover);

    WindowHandle button_;
    ButtonLook look_{};
    GdiPictures pictures_;
    bool hover_ = false;
};

}  // namespace dw::win32
