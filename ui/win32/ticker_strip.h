// StatusBarTicker on Win32: the maker's short messages in a small red strip
// at the bottom right of the main window. The file is downloaded on a
// thread of its own (WinHTTP), read and chosen by app/ticker on the window's
// thread, and shown for as many seconds as each message asks; when none is
// left the strip goes away for the rest of the run. Any failure ends it
// silently, the reason kept in LastError().
#pragma once

#include <windows.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/ticker/ticker_file.h"
#include "platform/win32/win32_handles.h"

namespace dw::win32 {

class TickerStrip {
public:
    // The message the download thread posts to the parent when it is done.
    static constexpr UINT kDownloadedMessage = WM_APP + 3;

    TickerStrip(HWND parent, std::string address);
    ~TickerStrip();
    TickerStrip(const TickerStrip&) = delete;
    TickerStrip& operator=(const TickerStrip&) = delete;

    // Starts the download and returns at once; only once.
    void Start();
    // The parent's messages: true for the download's.
    bool HandleMessage(UINT message);

    const std::string& LastError() const { return lastError_; }
    HWND Strip() const { return strip_.get(); }
    const std::string& Line() const { return line_; }

private:
    struct Download;
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Show(const std::string& body);
    void Tick();
    void Paint();

    HWND parent_;
    std::string address_;
    std::shared_ptr<Download> download_;
    WindowClass class_;
    WindowHandle strip_;
    BrushHandle background_;
    std::vector<TickerItem> items_;
    std::string line_;
    std::size_t scroll_ = 0;
    int seconds_ = 0;
    std::string lastError_;
};

}  // namespace dw::win32
