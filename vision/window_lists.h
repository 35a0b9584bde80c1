// What the window system tells about windows that can never show the game,
// and about the browsers. Each list is tested by case-sensitive substring
// against a window's class text: the window class on Windows, the WM_CLASS
// (instance name or class name) on X11, where both spellings are listed when
// they differ.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/platform.h"

namespace dw {

// Shell parts, dialogs, tool tips and the overlays of common desktop
// utilities, which would otherwise be taken for the topmost window.
inline constexpr auto kExcludedClassTexts = std::to_array<std::string_view>(
    {// Windows
     "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman", "SysListView32", "SHELLDLL_DefView",
     "SysHeader", "CabinetWClass", "Desktop User Picture", "DV2ControlHost", "SideBar",
     "tooltips_class", "WorkerW", "Internet Explorer_Hidden", "ComboLBox", "ThumbnailStackClass",
     "#32770", "libBRDlg", "TCallMonitorForm", "HwndWrapper", "WindowsForms", "ACMON",
     "YahooBuddyMain", "ROCKETDOCK", "wndclass NumLock OSD", "BasicWindow", "TStarForm",
     "RfFloatingBar", "TForm1", "Afx:0000000000400000:0", "CompatWindowDesktop",
     "StartMenuSearchPane", "MagnifierWindow", "SymHTMLDialog", "Windows.UI.Core.CoreWindow",
     "PokkiSimpleAppClass", "OSKMainClass", "CisMainWizard", "OtakuSoftware", "Qt5QWindow",
     // X11: panels and docks
     "xfce4-panel", "Xfce4-panel", "plasmashell", "gnome-shell", "Gnome-shell", "polybar",
     "Polybar", "lxpanel", "Lxpanel", "mate-panel", "Mate-panel", "budgie-panel", "Budgie-panel",
     "tint2", "Tint2", "plank", "Plank", "cairo-dock", "Cairo-dock", "stalonetray", "trayer",
     "Trayer",
     // X11: desktops, notifications, on-screen helpers
     "xfdesktop", "Xfdesktop", "xfce4-notifyd", "Xfce4-notifyd", "dunst", "Dunst", "notify-osd",
     "Notify-osd", "conky", "Conky", "onboard", "Onboard",
     // Daubwise's own windows
     "daubwise", "Daubwise"});

// A window whose title contains this is never a candidate either.
inline constexpr std::string_view kExcludedTitleText = "Microsoft Store";

// Window types that never show the game. Dialogs are the counterpart of the
// dialog class above; the other types are shell parts and transient popups.
inline constexpr auto kExcludedWindowTypes = std::to_array<WindowType>(
    {WindowType::Dialog, WindowType::Dock, WindowType::Desktop, WindowType::Menu,
     WindowType::Tooltip, WindowType::Notification, WindowType::Splash, WindowType::Utility});

// Browsers, by the class text of their top-level window.
inline constexpr auto kBrowserClassTexts = std::to_array<std::string_view>(
    {// Windows: Internet Explorer, Chrome and its kin, Firefox
     "IEFrame", "Chrome_WidgetWin_1", "MozillaWindowClass",
     // X11
     "chromium", "Chromium", "google-chrome", "Google-chrome", "firefox", "Firefox", "Navigator",
     "microsoft-edge", "Microsoft-edge", "brave-browser", "Brave-browser", "vivaldi", "Vivaldi",
     "opera", "Opera"});

// A store-app frame is a browser only when it holds the Edge window.
inline constexpr std::string_view kStoreAppFrameClass = "ApplicationFrameWindow";
inline constexpr std::string_view kEdgeChildTitle = "Microsoft Edge";

// Lengths at which texts are cut before they are tested, as the buffers they
// are read into on the original system.
inline constexpr std::size_t kTitleLimit = 250;
inline constexpr std::size_t kClassNameLimit = 100;
inline constexpr std::size_t kChildTitleLimit = 16768;

}  // namespace dw
