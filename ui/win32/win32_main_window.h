// Daubwise's main window on Win32: the menu bar above the skinned face, the
// four picture buttons in the skin's wells, the board view, the two status
// texts on the skin's bottom bar, and the controller that runs it all. It
// is the controller's MainView.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_view.h"
#include "app/razurer_idoru_dlg.h"
#include "app/window_extras.h"
#include "platform/win32/win32_handles.h"
#include "ui/win32/gdi_board_painter.h"
#include "ui/win32/picture_button.h"
#include "ui/win32/teach_panel.h"
#include "ui/win32/win32_timer_service.h"

namespace dw::win32 {

inline constexpr const wchar_t* kMainWindowTitle = L"Daubwise 2.3 - Pogo Version";
inline constexpr const wchar_t* kMainWindowClass = L"DaubwiseMainWindow";

// The skin's size and where its parts lie, in skin pixels.
inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;
inline constexpr int kBoardViewHeight = 233;
// The rectangle status text 0 or 1 is painted in, for a client area of
// this size, in Arial of this size.
RECT PaneRect(int index, SIZE client);
inline constexpr int kStatusFontPoints = 10;

class Win32MainWindow final : public MainView {
public:
    // `extras` may be null: the options dialog, tray, ticker, About box and
    // sound are then left out.
    Win32MainWindow(Platform& platform, CConfig config, WindowExtras* extras = nullptr);
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    HWND Handle() const { return window_.get(); }
    explicit operator bool() const { return static_cast<bool>(window_); }
    CRazurerIdoruDlg& Controller() { return *controller_; }
    void Show(int showCommand);
    // The keyboard shortcuts (Esc closes); for the message loop.
    HACCEL Accelerators() const { return accelerators_; }
    // Tab, Enter and Esc in the teaching panel; for the message loop.
    bool IsDialogMessageFor(MSG& message);
    TeachPanel& TeachingPanel() { return *teachPanel_; }
    const std::wstring& StatusText(int pane) const { return paneText_.at(pane); }
    PictureButton& Button(int buttonId) { return *buttons_.at(buttonId); }
    HWND BoardView() const { return boardView_.get(); }
    // Addresses handed to the shell, newest last.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    // The window-level hooks of the optional parts: the minimise command
    // (true when it was taken, as minimising to the tray does) and every
    // other message (true when handled).
    std::function<bool()> minimiseRequested;
    std::function<bool(UINT, WPARAM, LPARAM)> messageHook;

    // MainView
    WindowId OwnWindow() const override;
    void SetStatusText(int pane, std::string_view text) override;
    void SetButtonEnabled(int buttonId, bool enabled) override;
    void SetButtonLook(int buttonId, const ButtonLook& look) override;
    void RepaintBoard() override;
    void SetTopmost(bool topmost) override;
    void SetExpanded(bool expanded, int collapseOffset) override;
    Resolution DotsPerInch() const override;
    void ResizeSkinArea(Size size) override;
    void SetRoomsMenu(const std::vector<RoomMenuEntry>& rooms) override;
    Rect WindowRect() const override;
    void MoveWindow(Point topLeft) override;
    void OpenUrl(const std::string& url) override;
    void SetWaitCursor(bool waiting) override;
    TeachView* Teaching() override { return teachPanel_.get(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoardProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintSkin();
    void PaintBoard(HWND view);
    void FitWindowToClient();
    void Command(unsigned id);
    void Close();

    Platform& platform_;
    WindowClass class_;
    WindowClass boardClass_;
    Win32TimerService timers_;
    WindowHandle window_;
    std::atomic<HWND> postTarget_{nullptr};
    WindowHandle boardView_;
    std::map<int, std::unique_ptr<PictureButton>> buttons_;
    std::unique_ptr<TeachPanel> teachPanel_;
    std::unique_ptr<CRazurerIdoruDlg> controller_;
    GdiBoardPainter boardPainter_;
    GdiPictures pictures_;
    GdiObject<HFONT> statusFont_;
    HACCEL accelerators_ = nullptr;
    std::array<std::wstring, 2> paneText_;
    SIZE skinArea_{kSkinWidth, kSkinHeight};
    bool expanded_ = true;
    int collapseOffset_ = 0;
    bool waiting_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace dw::win32
