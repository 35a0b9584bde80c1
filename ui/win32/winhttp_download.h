// The ticker file's download on Windows: WinHTTP over HTTPS with the
// system's certificate and host-name checks, into memory, within the size
// and time caps of app/ticker. Only a 200 answer within the caps is ok.
#pragma once

#include <atomic>

#include "app/ticker/ticker_download.h"

namespace dw::win32 {

// Blocks until the body is in, a cap is passed, `cancelled` becomes true
// (checked between reads) or the request fails.
TickerDownloadResult DownloadOverWinHttp(const std::string& address,
                                         const TickerDownloadLimits& limits,
                                         const std::atomic<bool>& cancelled);

}  // namespace dw::win32
