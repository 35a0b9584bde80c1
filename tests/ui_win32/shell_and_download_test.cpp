// What the window hands to the shell and what the ticker's download accepts:
// web addresses and the user guide's file only, https only.
#include <gtest/gtest.h>

#include <atomic>

#include "ui/win32/shell_open.h"
#include "ui/win32/winhttp_download.h"

namespace dw::testing {
namespace {

TEST(ShellOpen, LocalFileAddressesNameWindowsPaths) {
    EXPECT_EQ(win32::LocalFileOf("file://C:/Program Files/Daubwise/daubwise-guide.html"),
              L"C:\\Program Files\\Daubwise\\daubwise-guide.html");
    EXPECT_EQ(win32::LocalFileOf("file:///C:/guide.html"), L"C:\\guide.html");
    EXPECT_EQ(win32::LocalFileOf("https://daubwise.org/"), L"");
    EXPECT_EQ(win32::LocalFileOf("C:\\guide.html"), L"");
}

TEST(ShellOpen, RefusesWhatIsNeitherAWebAddressNorAnExistingFile) {
    // None of these may reach the shell, which would run or open them.
    for (const char* address :
         {"C:\\Windows\\system32\\notepad.exe", "notepad.exe", "javascript:alert(1)",
          "file://C:/no/such/guide.html", "file://C:/windows/notepad.exe", "ftp://daubwise.org/",
          "https://", "http://a b/", "\\\\server\\share\\x.exe", ""}) {
        EXPECT_FALSE(win32::OpenInShell(address)) << address;
    }
}

TEST(WinHttpDownload, OnlyHttpsAddressesAreFetched) {
    const std::atomic<bool> cancelled{false};
    for (const char* address :
         {"http://daubwise.org/tickertext/ticker.txt", "ticker.txt", "file://C:/ticker.txt", ""}) {
        const TickerDownloadResult result = win32::DownloadOverWinHttp(address, {}, cancelled);
        EXPECT_FALSE(result.ok) << address;
        EXPECT_TRUE(result.body.empty()) << address;
        EXPECT_FALSE(result.failure.empty()) << address;
    }
}

}  // namespace
}  // namespace dw::testing
