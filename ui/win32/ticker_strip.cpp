/*
 * Downloads a file of timed messages and runs them as one line of text through a small child
 * window of the main window. Start leaves the download to a detached thread, which stores its
 * result in the shared Download and posts kDownloadedMessage to the parent. The parent must pass
 * that message to HandleMessage, which on success calls Show to create the strip. From then on two
 * timers drive it: one repaints and so scrolls, the other calls Tick, which rebuilds line_ and
 * destroys the strip once the line is empty.
 */
#include "ui/win32/ticker_strip.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "app/ticker/ticker_text.h"
#include "platform/win32/text_conversion.h"
#include "ui/win32/winhttp_download.h"

namespace dw::win32 {
namespace {

constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kBackgroundColour = RGB(255, 0, 0);
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT_PTR kSecondTimer = 2;
constexpr UINT kScrollMs = 150;
constexpr UINT kSecondMs = 1000;

}  // namespace

// What the thread and the window share: the thread may outlive the window.
struct TickerStrip::Download {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::optional<TickerDownloadResult> result;
};

TickerStrip::TickerStrip(HWND parent, std::string address)
    : parent_(parent),
      address_(std::move(address)),
      class_(L"DaubwiseTickerStrip", Procedure),
      background_(CreateSolidBrush(kBackgroundColour)) {}

TickerStrip::~TickerStrip() {
    // Only asks the thread to stop and does not wait for it; the thread's own shared_ptr keeps
    // Download alive until it ends.
    if (download_) download_->cancelled = true;
}

void TickerStrip::Start() {
    if (download_) return;
    download_ = std::make_shared<Download>();
    // Never waited for: a download that hangs ends by its own time cap,
    // holding only the shared part.
    std::thread([download = download_, address = address_, parent = parent_] {
        // Works on copies of the address and the parent handle and never on this, so the
        // TickerStrip may be gone by the time the call returns.
        TickerDownloadResult result = DownloadOverWinHttp(address, {}, download->cancelled);
        {
            const std::lock_guard lock(download->mutex);
            download->result = std::move(result);
        }
        // Posted only after the result is stored, so HandleMessage finds it there, and on the
        // parent's thread, where the strip must be created.
        if (!download->cancelled) PostMessageW(parent, kDownloadedMessage, 0, 0);
    }).detach();
}

bool TickerStrip::HandleMessage(UINT message) {
    if (message != kDownloadedMessage || !download_) return false;
    std::optional<TickerDownloadResult> result;
    {
        const std::lock_guard lock(download_->mutex);
        result = std::move(download_->result);
    }
    if (!result) return true;
    if (!result->ok) {
        lastError_ = kTickerDownloadFailedText;
        return true;
    }
    Show(result->body);
    return true;
}

void TickerStrip::Show(const std::string& body) {
    ParseTickerFile(body, items_);
    if (items_.empty()) {
        lastError_ = kTickerFileEmptyText;
        return;
    }
    RECT client{};
    GetClientRect(parent_, &client);
    // Created hidden, since the first line may be empty. In a client area 400 wide the strip runs
    // from 315 to 398, two pixels short of the right edge.
    strip_.reset(CreateWindowExW(0, class_.Name(), L"", WS_CHILD, client.right - 85,
                                 client.bottom - 19, 83, 14, parent_, nullptr, class_.Instance(),
                                 this));
    if (!strip_) {
        lastError_ = "Failed to create ticker window";
        return;
    }
    line_.clear();
    BuildText(items_, kTickerKeywords, 0, std::time(nullptr), line_);
    if (!line_.empty()) ShowWindow(strip_.get(), SW_SHOWNA);
    SetTimer(strip_.get(), kScrollTimer, kScrollMs, nullptr);
    SetTimer(strip_.get(), kSecondTimer, kSecondMs, nullptr);
}

void TickerStrip::Tick() {
    line_.clear();
    BuildText(items_, kTickerKeywords, seconds_, std::time(nullptr), line_);
    ++seconds_;
    if (line_.empty()) {
        strip_.reset();
        return;
    }
    // A shorter line starts again from its beginning.
    if (scroll_ >= line_.size()) scroll_ = 0;
}

void TickerStrip::Paint() {
    const PaintScope paint(strip_.get());
    const HDC dc = paint.Dc();
    RECT client{};
    GetClientRect(strip_.get(), &client);
    FillRect(dc, &client, background_.get());
    const std::wstring line = ToWide(line_);
    int fitting = 0;
    SIZE extent{};
    // Measures how many characters fit into the width; the line scrolls only when that is fewer
    // than all of them.
    GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), client.right, &fitting,
                          nullptr, &extent);
    std::wstring shown = line;
    if (fitting < static_cast<int>(line.size())) {
        // Too long: it runs round, one character further on each paint.
        shown = line.substr(std::min(scroll_, line.size()));
        // With 40 characters, 12 fitting and scroll_ at 30, only 10 are left, so the separator and
        // the line's start follow them. After position 39 scroll_ returns to 0.
        if (static_cast<int>(shown.size()) < fitting) shown += ToWide(kTickerSeparator) + line;
        if (++scroll_ >= line.size()) scroll_ = 0;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColour);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &client,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

LRESULT CALLBACK TickerStrip::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TickerStrip*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // strip_ is still empty while CreateWindowExW runs, so the creation messages get the default
    // handling.
    if (self == nullptr || self->strip_.get() != window)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_TIMER:
            if (wParam == kScrollTimer) InvalidateRect(window, nullptr, FALSE);
            if (wParam == kSecondTimer) self->Tick();
            return 0;
        case WM_PAINT:
            self->Paint();
            return 0;
        case WM_ERASEBKGND:
            // Paint fills the whole strip itself; erasing first would only make it flicker.
            return 1;
        case WM_DESTROY:
            KillTimer(window, kScrollTimer);
            KillTimer(window, kSecondTimer);
            // Destroyed with its parent: the owner's handle must not destroy it again.
            static_cast<void>(self->strip_.release());
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace dw::win32
