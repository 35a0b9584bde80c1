// The menus as the resources give them and as the main window shows them:
// the menu bar, the tray menu, the window menu's About item and the Rooms
// menu built from the settings file.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/razurer_idoru_dlg.h"
#include "app/window_texts.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/win32/text_conversion.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/tray_icon.h"
#include "ui/win32/win32_main_window.h"

namespace dw::testing {
namespace {

// Menus are turned into plain lists of MenuEntry so that a whole menu can be compared in one
// expectation. Entries does the reading, for menus loaded straight from the resources and for
// those a live Win32MainWindow holds. The window tests write a settings file through the
// MainWindowMenus fixture, build the window from it and inspect its menus, button places and
// status panes. The window stays hidden in them, so they ask for styles and coordinates rather
// than for what is on the screen.
struct MenuEntry {
    std::wstring caption;  // empty for a separator
    UINT id = 0;
    bool operator==(const MenuEntry&) const = default;
};

// Walks the menu by position, since separators and submenus have no command id to look up. A null
// menu has a count of -1, which gives an empty list.
std::vector<MenuEntry> Entries(HMENU menu) {
    std::vector<MenuEntry> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[128]{};
        MENUITEMINFOW info{};
        // The structure is built anew for each item because the call overwrites cch with the
        // caption's length; a reused one would offer the next caption too small a buffer.
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = caption;
        info.cch = 128;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            // A separator becomes the empty entry whatever id it carries, so an expected list can
            // write it as {}.
            entries.push_back({});
        } else {
            // An item that opens a submenu is given id 0, so the expected bar needs captions only.
            entries.push_back({caption, GetSubMenu(menu, i) ? 0 : info.wID});
        }
    }
    return entries;
}

TEST(Menus, MenuBarHasOptionsRoomsAndHelpWithTheirItems) {
    // The resources are looked up in the running program, so the test executable itself must have
    // them linked in.
    const HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_MAIN_MENU));
    ASSERT_NE(bar, nullptr);
    // Only the caption of Rooms is checked here; its items come from the settings file and are
    // tested with a window below.
    EXPECT_EQ(Entries(bar), (std::vector<MenuEntry>{{L"&Options"}, {L"&Rooms"}, {L"&Help"}}));
    EXPECT_EQ(Entries(GetSubMenu(bar, 0)),
              (std::vector<MenuEntry>{{L"&Program options...", kCommandOptions},
                                      {L"&Teach the game...", kCommandTeach},
                                      {},
                                      {L"Request a feature", kCommandRequestFeature}}));
    EXPECT_EQ(Entries(GetSubMenu(bar, 2)),
              (std::vector<MenuEntry>{{L"&About...", kCommandAbout},
                                      {L"&Website", kCommandWebsite},
                                      {L"&Instructions", kCommandInstructions},
                                      {},
                                      {L"&Submit a bug report", kCommandBugReport}}));
    // This menu belongs to no window, so it has to be destroyed by hand; its submenus go with it.
    DestroyMenu(bar);
}

TEST(Menus, TrayMenuOffersRestoreOptionsAndExit) {
    const HMENU menu = win32::TrayIcon::LoadTrayMenu();
    ASSERT_NE(menu, nullptr);
    // A popup cannot be the top level of a menu resource, so the tray's items sit in the first
    // submenu.
    EXPECT_EQ(
        Entries(GetSubMenu(menu, 0)),
        (std::vector<MenuEntry>{
            {L"&Restore", 61728}, {}, {L"&Options...", kCommandOptions}, {}, {L"&Exit", 57665}}));
    DestroyMenu(menu);
}

// Gives each test a folder of its own for the settings file and a virtual platform for the window.
// The window is a local of the test body, so it is gone before platform_ and the folder are.
class MainWindowMenus : public ::testing::Test {
protected:
    MainWindowMenus() {
        // The process id keeps test programs running side by side out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("daubwise-menus-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder_);
    }
    ~MainWindowMenus() override {
        std::error_code ignored;
        // The error_code form is used because an exception leaving a destructor would end the
        // program.
        std::filesystem::remove_all(folder_, ignored);
    }
    CConfig Settings(const std::string& text) {
        const auto file = folder_ / "RazurerIdoru.ini";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before CConfig is given the path. Binary mode keeps the line ends as written.
        std::ofstream(file, std::ios::binary) << text;
        return CConfig(file);
    }

    std::filesystem::path folder_;
    VirtualPlatform platform_;
};

TEST_F(MainWindowMenus, WindowMenuEndsWithAboutBelowASeparator) {
    win32::Win32MainWindow window(platform_, Settings("[OPTIONS]\nAlwaysOnTop=0\n"));
    ASSERT_TRUE(window);
    // FALSE asks for the window's own copy of the menu; TRUE would reset it to the system's
    // default and lose the added item.
    const std::vector<MenuEntry> system = Entries(GetSystemMenu(window.Handle(), FALSE));
    // The next check indexes size() - 2, which would wrap round to a huge number for a shorter
    // list.
    ASSERT_GE(system.size(), 2u);
    // Without the optional parts the item is there, greyed.
    EXPECT_EQ(system[system.size() - 2], MenuEntry{});
    EXPECT_EQ(system.back(), (MenuEntry{L"&About Daubwise...", kCommandAboutDaubwise}));
}

TEST_F(MainWindowMenus, RoomsMenuListsTheRoomsOfTheSettingsFileInOrder) {
    // The names are deliberately not in alphabetical order: a sorted menu would put Alpha first,
    // at 50000, where the file's order gives that id to Zeta.
    win32::Win32MainWindow window(
        platform_, Settings("[OPTIONS]\nAlwaysOnTop=0\n[PogoRooms]\nZeta=https://z.example/\n"
                            "Alpha=https://a.example/\nMid=https://m.example/\n"));
    ASSERT_TRUE(window);
    EXPECT_EQ(Entries(GetSubMenu(GetMenu(window.Handle()), 1)),
              (std::vector<MenuEntry>{{L"Zeta", 50000}, {L"Alpha", 50001}, {L"Mid", 50002}}));
}

TEST_F(MainWindowMenus, WithoutRoomsTheMenuSaysHowToAddThemInAGreyedEntry) {
    win32::Win32MainWindow window(platform_, Settings("[OPTIONS]\nAlwaysOnTop=0\n"));
    ASSERT_TRUE(window);
    const HMENU rooms = GetSubMenu(GetMenu(window.Handle()), 1);
    EXPECT_EQ(Entries(rooms), (std::vector<MenuEntry>{{win32::ToWide(kNoRoomsText), 0}}));
    // MF_BYPOSITION is needed because the 0 would otherwise be taken as a command id.
    EXPECT_TRUE(GetMenuState(rooms, 0, MF_BYPOSITION) & MF_GRAYED);
}

TEST_F(MainWindowMenus, ButtonsSitInTheWellsAndCollapseMovesThemUp) {
    win32::Win32MainWindow window(platform_, Settings("[OPTIONS]\nAlwaysOnTop=0\n"));
    ASSERT_TRUE(window);
    // Gives a button's rectangle in client coordinates. GetWindowRect answers in screen
    // coordinates, and the count of 2 makes MapWindowPoints convert both corners of the RECT.
    const auto place = [&](int id) {
        RECT rect{};
        GetWindowRect(window.Button(id).Handle(), &rect);
        MapWindowPoints(HWND_DESKTOP, window.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, win32::kSkinWidth);
    EXPECT_EQ(client.bottom, win32::kSkinHeight);
    for (const int id : {kStartButtonId, kShowHintButtonId, kPlayHintButtonId, kCollapseButtonId}) {
        const RECT rect = place(id);
        EXPECT_EQ(rect.left, SkinButtonPlace(id).x) << id;
        EXPECT_EQ(rect.top, SkinButtonPlace(id).y) << id;
        EXPECT_EQ(rect.right - rect.left, 96) << id;
        EXPECT_EQ(rect.bottom - rect.top, 33) << id;
    }
    // The window is not shown here: the view's own visibility is asked.
    const auto shown = [&] {
        return (GetWindowLongW(window.BoardView(), GWL_STYLE) & WS_VISIBLE) != 0;
    };
    EXPECT_TRUE(shown());
    // OnCollapse is a toggle: this call takes kCollapseOffset off the client height, moves the
    // start button up by as much and hides the board view. The second call below must bring back
    // the exact starting state.
    window.Controller().OnCollapse();
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.bottom, win32::kSkinHeight - CRazurerIdoruDlg::kCollapseOffset);
    EXPECT_EQ(place(kStartButtonId).top,
              SkinButtonPlace(kStartButtonId).y - CRazurerIdoruDlg::kCollapseOffset);
    EXPECT_FALSE(shown());
    EXPECT_EQ(window.Button(kCollapseButtonId).Look(), kExpandLook);
    window.Controller().OnCollapse();
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.bottom, win32::kSkinHeight);
    EXPECT_EQ(place(kStartButtonId).top, SkinButtonPlace(kStartButtonId).y);
    EXPECT_TRUE(shown());
}

TEST_F(MainWindowMenus, StatusTextsStandInThePanesOfTheBottomBar) {
    // In a client area of 227 by 328 the panes are 18 high and end 2 above the bottom. Pane 0 is
    // 122 wide, and pane 1 starts 11 to its right and runs to the client's edge.
    const RECT pane0 = win32::PaneRect(0, {227, 328});
    const RECT pane1 = win32::PaneRect(1, {227, 328});
    EXPECT_EQ(pane0.left, 25);
    EXPECT_EQ(pane0.top, 308);
    EXPECT_EQ(pane0.right, 147);
    EXPECT_EQ(pane0.bottom, 326);
    EXPECT_EQ(pane1.left, 158);
    EXPECT_EQ(pane1.right, 227);
    win32::Win32MainWindow window(platform_, Settings("[OPTIONS]\nAlwaysOnTop=0\n"));
    window.SetStatusText(1, "00:01:02");
    EXPECT_EQ(window.StatusText(1), L"00:01:02");
    // There are texts for panes 0 and 1 here; an index of 2 must leave pane 0 with the text it
    // started with.
    window.SetStatusText(2, "ignored");
    EXPECT_EQ(window.StatusText(0), L"Game Not Found");
}

}  // namespace
}  // namespace dw::testing
