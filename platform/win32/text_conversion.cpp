/*
 * Converts text between UTF-16 and UTF-8 with two Win32 calls each way: the first has no output
 * buffer and returns the length needed, the second fills a string of that size.
 */
#include "platform/win32/text_conversion.h"

#include <windows.h>

namespace dw::win32 {

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    // The length is passed explicitly, so the view needs no terminator and the count includes
    // none.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::wstring ToWide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    // Zero means the conversion failed, which callers see as an empty string.
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        length);
    return text;
}

}  // namespace dw::win32
