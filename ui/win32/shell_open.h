// Hands an address to the shell, which opens it in the user's browser: web
// addresses (http, https) and the user guide (a file:// address of an HTML
// page that exists). Anything else is refused, so a settings file cannot make
// the program start another one.
#pragma once

#include <string>
#include <string_view>

namespace dw::win32 {

// The path a file:// address names, in Windows form; empty for anything else.
std::wstring LocalFileOf(std::string_view address);

// True when the shell was asked to open it.
bool OpenInShell(std::string_view address);

}  // namespace dw::win32
