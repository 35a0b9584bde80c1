// The panel of Options > "Teach the game..." on Win32: what to do now,
// what was learned lately and what the pack still lacks; a question is
// shown beside the picture it is about, with a line to answer in. It is a
// window of its own, owned by the main window, that stays beside the game
// while the user plays.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/teach_view.h"
#include "platform/win32/win32_handles.h"

namespace dw::win32 {

inline constexpr const wchar_t* kTeachPanelTitle = L"Teach the game";

class TeachPanel final : public TeachView {
public:
    explicit TeachPanel(HWND owner);
    ~TeachPanel() override;
    TeachPanel(const TeachPanel&) = delete;
    TeachPanel& operator=(const TeachPanel&) = delete;

    // The user's answer, and the user closing the panel (Done, Esc or the
    // title bar's close box).
    std::function<void(const std::string&)> answered;
    std::function<void()> closed;

    HWND Handle() const { return window_.get(); }
    bool QuestionShown() const { return questionShown_; }
    // Tab, Enter (answers) and Esc (Done) in the panel; for the message loop.
    bool IsDialogMessageFor(MSG& message);

    // TeachView
    void ShowTeaching(const TeachProgress& progress) override;
    void AskTeachQuestion(std::string_view text, const PixelImage& picture) override;
    void CloseTeaching() override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    HWND AddControl(const wchar_t* className, const wchar_t* text, DWORD style, int id);
    void Layout();
    void KeepOnScreen();
    void DrawPicture(const DRAWITEMSTRUCT& item) const;
    void SendAnswer();
    void UserClosed();
    int Scaled(int pixels) const;

    HWND owner_;
    WindowClass class_;
    WindowHandle window_;
    GdiObject<HFONT> font_;
    GdiObject<HFONT> boldFont_;
    PixelImage picture_;
    BitmapHandle pictureBitmap_;
    bool questionShown_ = false;
    bool placed_ = false;
};

}  // namespace dw::win32
