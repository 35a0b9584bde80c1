/*
 * Runs the test windows on a thread of their own and lets the test thread drive them. Calls such
 * as creating or destroying a window are posted to that thread as a Task, and the caller blocks
 * until the task is done. The window procedure finds the shared State through the window's user
 * data, paints the picture for the window's seed and records input under the mutex. Test code
 * reads the records or waits on the condition variable for more of them.
 */
#include "tests/platform_win32/test_windows.h"

#include <future>
#include <map>

#include "platform/win32/dib_info.h"
#include "platform/win32/win32_handles.h"

namespace dw::testing {

// Red and green hold the low bytes of x and y; blue mixes the seed with the higher bits.
// TestPixel(3, 300, 5) has red 300 & 0xFF = 44, green 5 and blue 120 + 7 = 127, which gives
// 0x002C057F.
std::uint32_t TestPixel(int seed, int x, int y) {
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) |
           (static_cast<std::uint32_t>(y & 0xFF) << 8) |
           static_cast<std::uint32_t>((seed * 40 + (x >> 8) * 7 + (y >> 8) * 13) & 0xFF);
}

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right when the tick count wraps to zero. The condition is
        // tested before the time, so it runs at least once even with a timeout of 0.
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(5);
    }
    return true;
}

namespace {

// A call for the windows' thread, posted as a thread message.
constexpr UINT kRunCall = WM_APP + 1;

struct Task {
    std::function<void()> call;
    std::promise<void> done;
};

struct WindowData {
    int seed = 1;
    std::vector<InputEvent> events;
};

}  // namespace

struct TestDesktop::State {
    // Guards windows, which both threads use. It must not be held while a window is created, shown
    // or destroyed, since those calls run Procedure, which may take it.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<HWND, WindowData> windows;
    std::map<std::wstring, std::unique_ptr<win32::WindowClass>> classes;  // windows' thread only
    std::promise<DWORD> started;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // lpCreateParams is the State pointer that Open hands to CreateWindowExW. Messages that
        // arrive before this one find no pointer and get the default handling. This message itself
        // goes on to DefWindowProcW, whose result lets the creation continue.
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* state = reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        switch (message) {
            case WM_PAINT:
                state->Paint(window);
                return 0;
            case WM_ERASEBKGND:
                // Claims the background as erased. Paint covers the whole client area, so erasing
                // would only add flicker that a capture could catch.
                return 1;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP: {
                // The casts to short keep the sign: a low word of 0xFFFF is -1, not 65535.
                const Point client{static_cast<short>(LOWORD(lParam)),
                                   static_cast<short>(HIWORD(lParam))};
                {
                    const std::lock_guard lock(state->mutex);
                    state->windows[window].events.push_back({message, client, 0});
                }
                state->changed.notify_all();
                return 0;
            }
            case WM_KEYDOWN: {
                {
                    const std::lock_guard lock(state->mutex);
                    // Key releases are not recorded, so pressing and releasing two keys gives two
                    // events, not four.
                    state->windows[window].events.push_back({message, {}, wParam});
                }
                state->changed.notify_all();
                return 0;
            }
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    void Paint(HWND window) {
        int seed = 1;
        {
            const std::lock_guard lock(mutex);
            seed = windows[window].seed;
        }
        PAINTSTRUCT paint{};
        // BeginPaint also marks the window as painted; without it Windows would keep sending
        // WM_PAINT.
        const HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        const int width = client.right;
        const int height = client.bottom;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels[y * width + x] = TestPixel(seed, x, y);
        }
        // The rows in pixels run from the top down, and the header has to say so, or the picture
        // would appear upside down.
        const BITMAPINFO info = win32::TopDownDib32(width, height);
        SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info,
                          DIB_RGB_COLORS);
        EndPaint(window, &paint);
    }
};

TestDesktop::TestDesktop() : state_(std::make_unique<State>()) {
    std::future<DWORD> started = state_->started.get_future();
    thread_ = std::thread([state = state_.get()] {
        MSG message{};
        // The thread's message queue exists once it has asked for a message.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        // Set only after the queue exists, so that the constructor cannot return while posting to
        // this thread would still fail.
        state->started.set_value(GetCurrentThreadId());
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // A thread message belongs to no window, so DispatchMessageW would drop it. It has to
            // be run here.
            if (message.hwnd == nullptr && message.message == kRunCall) {
                auto* task = reinterpret_cast<Task*>(message.lParam);
                task->call();
                task->done.set_value();
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Runs after the destructor has destroyed the windows: Windows does not unregister a class
        // that still has one.
        state->classes.clear();
    });
    threadId_ = started.get();
}

TestDesktop::~TestDesktop() {
    OnWindowThread([this] {
        std::vector<HWND> open;
        {
            const std::lock_guard lock(state_->mutex);
            for (const auto& entry : state_->windows) open.push_back(entry.first);
        }
        // Only the thread that created a window may destroy it. A child may already have gone with
        // its parent; the call then merely fails.
        for (HWND window : open) DestroyWindow(window);
    });
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    // The thread uses state_ through a plain pointer, so it must have ended before the members are
    // destroyed.
    thread_.join();
}

// The task lives on the caller's stack, which is sound only because the caller waits for done
// before it returns. Called from the windows' thread itself, this would wait forever, as that
// thread could not reach its message loop.
void TestDesktop::OnWindowThread(const std::function<void()>& call) {
    Task task{call, {}};
    std::future<void> done = task.done.get_future();
    while (!PostThreadMessageW(threadId_, kRunCall, 0, reinterpret_cast<LPARAM>(&task))) Sleep(1);
    done.get();
}

HWND TestDesktop::Open(const TestWindowOptions& options) {
    HWND window = nullptr;
    OnWindowThread([&] {
        // A class name is registered on first use and shared by later windows of that name.
        auto& windowClass = state_->classes[options.className];
        if (!windowClass) {
            windowClass = std::make_unique<win32::WindowClass>(options.className, State::Procedure);
        }
        // A bare pop-up has no frame, so its client area is the whole rectangle and TestPixel's
        // origin is the rectangle's corner. A parent overrides framed.
        DWORD style = options.framed ? WS_OVERLAPPEDWINDOW : WS_POPUP;
        if (options.parent != nullptr) style = WS_CHILD;
        window = CreateWindowExW(0, options.className.c_str(), options.title.c_str(), style,
                                 options.rect.left, options.rect.top, options.rect.Width(),
                                 options.rect.Height(), options.parent, nullptr,
                                 windowClass->Instance(), state_.get());
        if (window == nullptr) return;
        {
            const std::lock_guard lock(state_->mutex);
            // The seed must be stored before the window is shown, or its first painting would use
            // the default seed 1.
            state_->windows[window].seed = options.seed;
        }
        ShowWindow(window, SW_SHOWNORMAL);
        // Sends a pending WM_PAINT at once, so the painting is done before Open returns, though
        // the screen may show it a little later.
        UpdateWindow(window);
    });
    return window;
}

void TestDesktop::Close(HWND window) {
    OnWindowThread([&] { DestroyWindow(window); });
    const std::lock_guard lock(state_->mutex);
    // Erased after the destruction, so no late message can add the entry again. The window's
    // recorded events are lost with it.
    state_->windows.erase(window);
}

std::vector<InputEvent> TestDesktop::Events(HWND window) {
    const std::lock_guard lock(state_->mutex);
    return state_->windows[window].events;
}

bool TestDesktop::WaitForEvents(HWND window, std::size_t count) {
    std::unique_lock lock(state_->mutex);
    // The predicate is checked before the first wait, so events that have already arrived count.
    // After five seconds without enough of them the result is false.
    return state_->changed.wait_for(lock, std::chrono::seconds(5),
                                    [&] { return state_->windows[window].events.size() >= count; });
}

}  // namespace dw::testing
