// Daubwise's main window: the menu bar above the skinned face, the timers,
// and the controller that runs it all. It is the controller's MainView.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <memory>

#include "app/main_view.h"
#include "app/program_version.h"
#include "app/razurer_idoru_dlg.h"
#include "app/window_extras.h"
#include "ui/board_view.h"
#include "ui/qt_timer_service.h"
#include "ui/skin_dialog.h"
#include "ui/teach_panel.h"

namespace dw::ui {

inline constexpr const char* kMainWindowTitle =
    "Daubwise " DAUBWISE_VERSION_SHORT " - Pogo Version";

class MainWindow final : public QMainWindow, public MainView {
public:
    // `extras` may be null (no options dialog, tray, ticker, About box or
    // sound): their menu items are then disabled. `placeGiven`: the user
    // gave the window's place (-geometry), so it is not moved to the one
    // it was last closed at.
    MainWindow(Platform& platform, CConfig config, WindowExtras* extras = nullptr,
               bool placeGiven = false);
    ~MainWindow() override;

    CRazurerIdoruDlg& Controller() { return *controller_; }
    CSkinDialog& Skin() { return skin_; }
    BoardView& View() { return *boardView_; }
    QtTimerService& Timers() { return timers_; }
    QMenu& RoomsMenu() { return *roomsMenu_; }
    // The window's own menu (right click on the face): "&About Daubwise...".
    QMenu& WindowMenu() { return *windowMenu_; }
    // Addresses handed to the desktop, newest last (for tests and logs).
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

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
    Rect WindowRect() const override;
    void MoveWindow(Point topLeft) override;
    void SetRoomsMenu(const std::vector<RoomMenuEntry>& rooms) override;
    void OpenUrl(const std::string& url) override;
    void SetWaitCursor(bool waiting) override;
    TeachView* Teaching() override { return teachPanel_.get(); }
    TeachPanel& TeachingPanel() { return *teachPanel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildMenus(bool withExtras);
    void Command(unsigned id);

    Platform& platform_;
    CSkinDialog skin_;
    QtTimerService timers_;
    std::unique_ptr<CRazurerIdoruDlg> controller_;
    std::unique_ptr<BoardView> boardView_;
    QMenu* roomsMenu_ = nullptr;
    std::unique_ptr<QMenu> windowMenu_;
    std::unique_ptr<TeachPanel> teachPanel_;
    std::vector<std::string> openedUrls_;
};

}  // namespace dw::ui
