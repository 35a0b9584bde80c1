// The fixture of the Win32 backend's tests: the backend, and a desktop of
// test windows played as another application would play them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "platform/win32/window_ids.h"
#include "tests/platform_win32/test_windows.h"

namespace dw::testing {

class Win32Desktop : public ::testing::Test {
protected:
    WindowSystem& Windows() { return platform_.Windows(); }
    Screen& GetScreen() { return platform_.GetScreen(); }
    Input& GetInput() { return platform_.GetInput(); }

    // A window showing TestPixel(seed, ...), shown and painted.
    HWND Open(const Rect& rect, int seed = 1, std::wstring title = L"test window") {
        TestWindowOptions options;
        options.rect = rect;
        options.seed = seed;
        options.title = std::move(title);
        return Open(options);
    }
    HWND Open(const TestWindowOptions& options) {
        const HWND window = desktop_.Open(options);
        EXPECT_NE(window, nullptr);
        return window;
    }

    // The listed windows among the given ones, in the listed order.
    static std::vector<WindowId> Among(const std::vector<WindowId>& listed,
                                       const std::vector<HWND>& wanted) {
        std::vector<WindowId> found;
        for (WindowId window : listed) {
            if (std::find(wanted.begin(), wanted.end(), win32::ToHwnd(window)) != wanted.end()) {
                found.push_back(window);
            }
        }
        return found;
    }

    Win32Platform platform_;
    TestDesktop desktop_;
};

using win32::ToHwnd;
using win32::ToId;

}  // namespace dw::testing
