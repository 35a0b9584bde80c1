// UTF-16, the text of the Win32 calls, to and from UTF-8, the text of the
// rest of the program.
#pragma once

#include <string>
#include <string_view>

namespace dw::win32 {

std::string ToUtf8(std::wstring_view text);
std::wstring ToWide(std::string_view utf8);

}  // namespace dw::win32
