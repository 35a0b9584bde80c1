#include "ui/win32/winhttp_download.h"

#include <windows.h>

#include <winhttp.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/win32/text_conversion.h"

namespace dw::win32 {
namespace {

struct InternetCloser {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<std::remove_pointer_t<HINTERNET>, InternetCloser>;

TickerDownloadResult Failed(std::string why) {
    return {false, {}, std::move(why)};
}

DWORD MillisecondsOf(std::chrono::milliseconds limit) {
    return static_cast<DWORD>(limit.count() > 0 ? limit.count() : 1);
}

}  // namespace

TickerDownloadResult DownloadOverWinHttp(const std::string& address,
                                         const TickerDownloadLimits& limits,
                                         const std::atomic<bool>& cancelled) {
    const auto deadline = std::chrono::steady_clock::now() + limits.timeLimit;
    std::wstring url = ToWide(address);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return Failed("not an address");
    if (parts.nScheme != INTERNET_SCHEME_HTTPS) return Failed("not an https address");
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);

    const InternetHandle session(WinHttpOpen(L"Daubwise", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                             WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return Failed("no HTTP session");
    // Each step within the whole time cap; the loop below checks the rest.
    const DWORD cap = MillisecondsOf(limits.timeLimit);
    WinHttpSetTimeouts(session.get(), static_cast<int>(cap), static_cast<int>(cap),
                       static_cast<int>(cap), static_cast<int>(cap));
    const InternetHandle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    if (!connection) return Failed("no connection");
    // WINHTTP_FLAG_SECURE with the default security flags: the certificate
    // chain and the host name are checked by the system.
    const InternetHandle request(WinHttpOpenRequest(
        connection.get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE | WINHTTP_FLAG_REFRESH));
    if (!request) return Failed("no request");
    if (!WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.get(), nullptr)) {
        return Failed("request failed (" + std::to_string(GetLastError()) + ")");
    }
    DWORD status = 0;
    DWORD statusSize = sizeof(status);
    WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize,
                        WINHTTP_NO_HEADER_INDEX);
    if (status != 200) return Failed("HTTP " + std::to_string(status));

    std::string body;
    char buffer[8192];
    for (;;) {
        if (cancelled.load()) return Failed("cancelled");
        if (std::chrono::steady_clock::now() > deadline) return Failed("too slow");
        DWORD read = 0;
        if (!WinHttpReadData(request.get(), buffer, sizeof(buffer), &read))
            return Failed("read failed");
        if (read == 0) break;
        body.append(buffer, read);
        if (body.size() > limits.maxBytes)
            return Failed("larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    return {true, std::move(body), {}};
}

}  // namespace dw::win32
