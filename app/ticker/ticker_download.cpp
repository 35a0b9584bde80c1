#include "app/ticker/ticker_download.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

#include <condition_variable>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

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

// TLS writes to a connection that was cut or closed by the server raise
// SIGPIPE, which would end the whole program. While this object lives the
// signal is blocked on this thread only; one raised meanwhile is taken
// before the thread's own mask comes back.
class SigpipeBlockedHere {
public:
#ifndef _WIN32
    SigpipeBlockedHere() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeBlockedHere() {
        const timespec now{0, 0};
        while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t pipe_{};
    sigset_t previous_{};
#endif
};

// Lets another thread cut the download's connection in any phase (the
// connection, the TLS handshake, a read): shutting a socket down wakes every
// wait on it. The socket is held through a duplicate of its own, so the
// number never names another file after the download has closed its copy.
class ConnectionCutter {
public:
    ConnectionCutter() = default;
    ~ConnectionCutter() { Forget(); }
    ConnectionCutter(const ConnectionCutter&) = delete;
    ConnectionCutter& operator=(const ConnectionCutter&) = delete;

    // Called with each new socket of the download, before it connects.
    void Watch(socket_t socket) {
        const std::lock_guard lock(mutex_);
        Close();
#ifdef _WIN32
        socket_ = socket;
#else
        socket_ = ::dup(socket);
#endif
        if (cut_) Shut();
    }
    void Cut() {
        const std::lock_guard lock(mutex_);
        cut_ = true;
        Shut();
    }
    void Forget() {
        const std::lock_guard lock(mutex_);
        Close();
    }

private:
    void Shut() {
#ifdef _WIN32
        if (socket_ != INVALID_SOCKET) ::shutdown(socket_, SD_BOTH);
#else
        if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
#endif
    }
    void Close() {
#ifdef _WIN32
        socket_ = INVALID_SOCKET;
#else
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
#endif
    }

    std::mutex mutex_;
    bool cut_ = false;
#ifdef _WIN32
    socket_t socket_ = INVALID_SOCKET;
#else
    int socket_ = -1;
#endif
};

}  // namespace

TickerDownloadResult DownloadTickerFile(const TickerSource& source,
                                        const TickerDownloadLimits& limits, std::stop_token stop) {
    TickerDownloadResult result;
    const std::optional<ParsedAddress> address = ParseHttpsAddress(source.address);
    if (!address) {
        result.failure = "not an https address";
        return result;
    }

    const SigpipeBlockedHere noSigpipe;
    httplib::SSLClient client(address->host, address->port);
    client.enable_server_certificate_verification(true);
    if (!source.trustedCertificates.empty()) {
        client.set_ca_cert_path(source.trustedCertificates.string().c_str());
    }
    // A watchdog cuts the connection when the whole download takes longer
    // than the time limit; each single wait (connecting with the handshake,
    // a read, a write) is bounded a little above it as well.
    const auto wait =
        std::chrono::ceil<std::chrono::seconds>(limits.timeLimit) + std::chrono::seconds(1);
    client.set_connection_timeout(wait);
    client.set_read_timeout(wait);
    client.set_write_timeout(wait);
    client.set_follow_location(false);
    client.set_keep_alive(false);
    client.set_decompress(false);
    ConnectionCutter cutter;
    client.set_socket_options([&cutter](socket_t socket) { cutter.Watch(socket); });
    const std::stop_callback cutOnStop(stop, [&cutter] { cutter.Cut(); });

    std::mutex watchMutex;
    std::condition_variable watchChanged;
    bool finished = false;
    bool tooSlow = false;
    std::thread watchdog([&, deadline = std::chrono::steady_clock::now() + limits.timeLimit] {
        std::unique_lock lock(watchMutex);
        if (!watchChanged.wait_until(lock, deadline, [&] { return finished; })) {
            tooSlow = true;
            cutter.Cut();
        }
    });

    std::string body;
    bool tooLarge = false;
    int status = 0;
    const httplib::Result response = client.Get(
        address->path.c_str(), httplib::Headers{},
        [&](const httplib::Response& answer) {
            status = answer.status;
            return answer.status == 200 && !stop.stop_requested();
        },
        [&](const char* data, std::size_t length) {
            if (body.size() + length > limits.maxBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return !stop.stop_requested();
        });
    {
        const std::lock_guard lock(watchMutex);
        finished = true;
    }
    watchChanged.notify_all();
    watchdog.join();

    if (tooLarge) {
        result.failure = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (tooSlow) {
        result.failure = "slower than the time limit";
    } else if (stop.stop_requested()) {
        result.failure = "stopped";
    } else if (status != 0 && status != 200) {
        result.failure = "HTTP " + std::to_string(status);
    } else if (!response) {
        result.failure = httplib::to_string(response.error());
    } else {
        result.ok = true;
        result.body = std::move(body);
    }
    return result;
}

struct TickerDownloadJob::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = true;
    std::optional<TickerDownloadResult> result;
    std::stop_source stop;
};

TickerDownloadJob::TickerDownloadJob(TickerSource source, TickerDownloadLimits limits)
    : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread([shared = shared_, source = std::move(source), limits]() {
        TickerDownloadResult result = DownloadTickerFile(source, limits, shared->stop.get_token());
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->running = false;
        shared->ended.notify_all();
    });
}

TickerDownloadJob::~TickerDownloadJob() {
    // Stopping cuts the connection, so the thread ends at once in every
    // phase but the host name lookup, which nothing can cut short. A thread
    // still there after a moment is left to end by itself: it holds only
    // state it shares with this object.
    shared_->stop.request_stop();
    std::unique_lock lock(shared_->mutex);
    const bool ended =
        shared_->ended.wait_for(lock, kStopGrace, [this] { return !shared_->running; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

std::optional<TickerDownloadResult> TickerDownloadJob::TakeResult() {
    const std::lock_guard lock(shared_->mutex);
    std::optional<TickerDownloadResult> taken = std::move(shared_->result);
    shared_->result.reset();
    return taken;
}

}  // namespace dw
