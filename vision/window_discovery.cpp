/*
 * Answers questions about windows from their state, title, class text, type, size and place in the
 * window tree. ListCandidateWindows filters the top-level windows through IsCandidateWindow and
 * keeps their order. TopLevelOf climbs from a child to its ancestor, while IsBrowserWindow looks
 * down through FindChildWindowByTitle when the class text alone does not decide.
 */
#include "vision/window_discovery.h"

#include <algorithm>
#include <string>

#include "vision/window_lists.h"

namespace dw {
namespace {

std::string Cut(std::string text, std::size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    // An empty `part` counts as found in an empty text too, where std::search returns begin, which
    // equals end.
    return it != text.end() || part.empty();
}

template <std::size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [text](std::string_view part) { return Contains(text, part); });
}

}  // namespace

bool IsCandidateWindow(const WindowSystem& windows, WindowId window) {
    if (!windows.Exists(window) || !windows.IsVisible(window) || windows.IsMinimised(window))
        return false;
    const std::string title = Cut(windows.Title(window), kTitleLimit);
    if (title.empty()) return false;
    const std::string className = Cut(windows.ClassName(window), kClassNameLimit);
    if (ContainsAny(className, kExcludedClassTexts) || Contains(title, kExcludedTitleText)) {
        return false;
    }
    const WindowType type = windows.Type(window);
    if (std::find(kExcludedWindowTypes.begin(), kExcludedWindowTypes.end(), type) !=
        kExcludedWindowTypes.end()) {
        return false;
    }
    const Rect rect = windows.WindowRect(window);
    // Both limits are exclusive: 451 by 401 passes, 450 by 401 does not.
    return rect.Width() > 450 && rect.Height() > 400;
}

std::vector<WindowId> ListCandidateWindows(const WindowSystem& windows, WindowId ownWindow) {
    std::vector<WindowId> candidates;
    for (WindowId window : windows.TopLevelWindows()) {
        if (window != ownWindow && IsCandidateWindow(windows, window)) candidates.push_back(window);
    }
    return candidates;
}

WindowId TopLevelOf(const WindowSystem& windows, WindowId window) {
    if (window == kNoWindow) return kNoWindow;
    const WindowId desktop = windows.DesktopWindow();
    // Stops one step below the desktop, so where top-level windows have the desktop as their
    // parent, the climb ends at the top-level window and not at the desktop.
    for (WindowId parent = windows.Parent(window); parent != kNoWindow && parent != desktop;
         parent = windows.Parent(window)) {
        window = parent;
    }
    return window;
}

bool IsBrowserWindow(const WindowSystem& windows, WindowId window) {
    const std::string className = Cut(windows.ClassName(window), kClassNameLimit);
    if (ContainsAny(className, kBrowserClassTexts)) return true;
    // The frame's class does not tell which app it holds, so a descendant's title decides,
    // compared without regard to ASCII case.
    if (Contains(className, kStoreAppFrameClass)) {
        return FindChildWindowByTitle(windows, window, kEdgeChildTitle, false) != kNoWindow;
    }
    return false;
}

WindowId FindChildWindowByTitle(const WindowSystem& windows, WindowId window, std::string_view text,
                                bool caseSensitive) {
    for (WindowId child : windows.ChildWindows(window)) {
        const std::string title = Cut(windows.Title(child), kChildTitleLimit);
        // An untitled child is passed over even for an empty `text`, which every other title
        // contains.
        if (title.empty()) continue;
        if (caseSensitive ? Contains(title, text) : ContainsIgnoringCase(title, text)) {
            return child;
        }
    }
    return kNoWindow;
}

}  // namespace dw
