// Fetches the ticker file over HTTPS into memory, with the server's
// certificate and host name checked, and with caps on size and time. A
// response that is larger or slower than the caps counts as a failure.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace dw {

struct TickerDownloadLimits {
    std::size_t maxBytes = 64 * 1024;
    std::chrono::milliseconds timeLimit{15000};
};

struct TickerSource {
    // "https://host[:port]/path"; any other scheme is refused.
    std::string address;
    // Certificates to trust instead of the system's (PEM). Empty: the
    // system's certificate store.
    std::filesystem::path trustedCertificates;
};

struct TickerDownloadResult {
    bool ok = false;
    std::string body;
    // Why it failed, for diagnostics ("HTTP 404", "larger than 65536 bytes").
    std::string failure;
};

// Blocks until the whole body is in, a cap is passed, `stop` is requested or
// the request fails. Only a 200 answer with a body within the caps is ok.
TickerDownloadResult DownloadTickerFile(const TickerSource& source,
                                        const TickerDownloadLimits& limits,
                                        std::stop_token stop = {});

// DownloadTickerFile on a thread of its own. Destroying the object stops
// the download and waits at most kStopGrace for the thread; one that takes
// longer (a host name lookup that hangs) is left to end by itself.
class TickerDownloadJob {
public:
    TickerDownloadJob(TickerSource source, TickerDownloadLimits limits = {});
    ~TickerDownloadJob();
    TickerDownloadJob(const TickerDownloadJob&) = delete;
    TickerDownloadJob& operator=(const TickerDownloadJob&) = delete;

    // The result once the download has ended; empty while it runs. Returns
    // it once.
    std::optional<TickerDownloadResult> TakeResult();

    static constexpr std::chrono::milliseconds kStopGrace{300};

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace dw
