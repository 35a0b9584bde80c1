#include "app/ticker/ticker_download.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

#include <mutex>
#include <thread>

namespace dw {
namespace {

struct ParsedAddress {
    std::string host;
    int port = 443;
    std::string path = "/";
};

// "https://host[:port][/path]"; anything else (another scheme, user info,
// an empty host, a bad port) gives nothing.
std::optional<ParsedAddress> ParseHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (!address.starts_with(scheme)) return std::nullopt;
    address.remove_prefix(scheme.size());
    ParsedAddress parsed;
    const std::size_t slash = address.find('/');
    std::string_view authority = address.substr(0, slash);
    if (slash != std::string_view::npos) parsed.path = address.substr(slash);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view portText = authority.substr(colon + 1);
        int port = 0;
        const auto [end, error] =
            std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (error != std::errc() || end != portText.data() + portText.size() || port < 1 ||
            port > 65535) {
            return std::nullopt;
        }
        parsed.port = port;
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) return std::nullopt;
    parsed.host = authority;
    return parsed;
}

std::chrono::seconds WholeSecondsAtLeastOne(std::chrono::milliseconds time) {
    return std::max(std::chrono::seconds(1), std::chrono::ceil<std::chrono::seconds>(time));
}

}  // namespace

TickerDownloadResult DownloadTickerFile(const TickerSource& source,
                                        const TickerDownloadLimits& limits,
                                        std::stop_token stop) {
    TickerDownloadResult result;
    const std::optional<ParsedAddress> address = ParseHttpsAddress(source.address);
    if (!address) {
        result.failure = "not an https address";
        return result;
    }

    httplib::SSLClient client(address->host, address->port);
    client.enable_server_certificate_verification(true);
    if (!source.trustedCertificates.empty()) {
        client.set_ca_cert_path(source.trustedCertificates.string().c_str());
    }
    // Each wait (connecting with the handshake, every read, every write) is
    // bounded by the whole time limit; the limit over all of them is checked
    // as the body comes in.
    const auto wait = WholeSecondsAtLeastOne(limits.timeLimit);
    client.set_connection_timeout(wait);
    client.set_read_timeout(wait);
    client.set_write_timeout(wait);
    client.set_follow_location(false);
    client.set_keep_alive(false);
    client.set_decompress(false);

    const auto deadline = std::chrono::steady_clock::now() + limits.timeLimit;
    std::string body;
    std::string overLimit;
    const auto keepGoing = [&]() {
        if (stop.stop_requested()) {
            overLimit = "stopped";
        } else if (std::chrono::steady_clock::now() > deadline) {
            overLimit = "slower than the time limit";
        }
        return overLimit.empty();
    };
    int status = 0;
    const httplib::Result response = client.Get(
        address->path.c_str(), httplib::Headers{},
        [&](const httplib::Response& answer) {
            status = answer.status;
            return answer.status == 200 && keepGoing();
        },
        [&](const char* data, std::size_t length) {
            if (body.size() + length > limits.maxBytes) {
                overLimit = "larger than " + std::to_string(limits.maxBytes) + " bytes";
                return false;
            }
            body.append(data, length);
            return keepGoing();
        });

    if (!overLimit.empty()) {
        result.failure = overLimit;
    } else if (status != 0 && status != 200) {
        result.failure = "HTTP " + std::to_string(status);
    } else if (!response) {
        result.failure = httplib::to_string(response.error());
    } else if (!keepGoing()) {
        result.failure = overLimit;
    } else {
        result.ok = true;
        result.body = std::move(body);
    }
    return result;
}

struct TickerDownloadJob::Shared {
    std::mutex mutex;
    std::optional<TickerDownloadResult> result;
    std::stop_source stop;
};

TickerDownloadJob::TickerDownloadJob(TickerSource source, TickerDownloadLimits limits)
    : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, source = std::move(source), limits]() {
        TickerDownloadResult result =
            DownloadTickerFile(source, limits, shared->stop.get_token());
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
    }).detach();
}

TickerDownloadJob::~TickerDownloadJob() {
    shared_->stop.request_stop();
}

std::optional<TickerDownloadResult> TickerDownloadJob::TakeResult() {
    const std::lock_guard lock(shared_->mutex);
    std::optional<TickerDownloadResult> taken = std::move(shared_->result);
    shared_->result.reset();
    return taken;
}

}  // namespace dw
