// Test fixtures for the ticker download: certificates made for one test, an
// HTTPS server on 127.0.0.1 that serves the ticker file, and a listener that
// takes connections and never answers.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/settings/test_files.h"

namespace dw::ticker_testing {

using settings_testing::TempFolder;

// A self-signed certificate (its own authority) with its key, for the name
// given as subjectAltName ("IP:127.0.0.1", "DNS:elsewhere.test").
struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;

    static TestCertificate Make(const TempFolder& folder, const std::string& name,
                                const std::string& altName) {
        TestCertificate made{folder / (name + ".crt"), folder / (name + ".key")};
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
            "-subj /CN=" +
            name + " -addext subjectAltName=" + altName + " -keyout '" + made.key.string() +
            "' -out '" + made.certificate.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return made;
    }
};

// An HTTPS server on 127.0.0.1 at a free port, serving GET requests with the
// handler given, until it is destroyed.
class HttpsTestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpsTestServer(const TestCertificate& certificate, Handler handler)
        : server_(certificate.certificate.c_str(), certificate.key.c_str()) {
        server_.Get(".*", std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HttpsTestServer() {
        server_.stop();
        thread_.join();
    }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    std::string Address(const std::string& path = "/tickertext/ticker.txt") const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

// A socket on 127.0.0.1 that listens and never accepts: the system completes
// the connection, and nothing is ever sent back.
class SilentListener {
public:
    SilentListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 4) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string Address() const {
        return "https://127.0.0.1:" + std::to_string(port_) + "/tickertext/ticker.txt";
    }

    // Whether the client that connected has closed its end: the pending
    // connection, once taken, reads as ended (or reset) within a second.
    bool ClientHungUp() const {
        pollfd waiting{socket_, POLLIN, 0};
        if (::poll(&waiting, 1, 1000) != 1) return false;
        const int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0) return false;
        bool ended = false;
        char buffer[4096];
        for (int turn = 0; turn < 100 && !ended; ++turn) {
            pollfd reading{connection, POLLIN, 0};
            if (::poll(&reading, 1, 10) != 1) continue;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            ended = got <= 0;
        }
        ::close(connection);
        return ended;
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace dw::ticker_testing
