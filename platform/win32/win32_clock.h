// The Win32 clock: GetTickCount, which wraps at 2^32 milliseconds (49.7
// days) like every tick of the program, and Sleep.
#pragma once

#include <windows.h>

#include "platform/platform.h"

namespace dw::win32 {

class Win32Clock final : public Clock {
public:
    std::uint32_t TickCount() const override { return GetTickCount(); }
    void Sleep(std::uint32_t milliseconds) override { ::Sleep(milliseconds); }
};

}  // namespace dw::win32
