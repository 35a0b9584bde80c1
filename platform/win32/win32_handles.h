// Owners for the handles and GDI objects the Win32 backend obtains, so that
// every one is released on every path from the line that obtains it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace dw::win32 {

// A device context from GetDC, given back with ReleaseDC for its window.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A memory device context from CreateCompatibleDC.
struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// Any GDI object (bitmap, brush, font): DeleteObject.
template <typename Handle>
struct GdiObjectDeleter {
    void operator()(Handle object) const { DeleteObject(object); }
};
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter<Handle>>;
using BitmapHandle = GdiObject<HBITMAP>;
using BrushHandle = GdiObject<HBRUSH>;
using RegionHandle = GdiObject<HRGN>;

// Selects an object into a device context for the lifetime of the guard and
// puts the previous one back: an object may only be deleted once it is no
// longer selected.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    explicit operator bool() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window this program created: DestroyWindow.
struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

// A kernel object handle (process, thread, event): CloseHandle.
struct KernelHandleCloser {
    void operator()(HANDLE handle) const {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};
using KernelHandle = std::unique_ptr<void, KernelHandleCloser>;

// A registered window class, unregistered when the owner goes.
class WindowClass {
public:
    WindowClass(std::wstring name, WNDPROC procedure, HBRUSH background = nullptr)
        : name_(std::move(name)), instance_(GetModuleHandleW(nullptr)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance_;
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = name_.c_str();
        atom_ = RegisterClassExW(&windowClass);
    }
    ~WindowClass() {
        if (atom_ != 0) UnregisterClassW(name_.c_str(), instance_);
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    explicit operator bool() const { return atom_ != 0; }
    const wchar_t* Name() const { return name_.c_str(); }
    HINSTANCE Instance() const { return instance_; }

private:
    std::wstring name_;
    HINSTANCE instance_;
    ATOM atom_ = 0;
};

}  // namespace dw::win32
