#include "app/ticker/ticker_download.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "https_test_server.h"

namespace dw {
namespace {

using namespace std::chrono_literals;
using ticker_testing::HttpsTestServer;
using ticker_testing::SilentListener;
using ticker_testing::TempFolder;
using ticker_testing::TestCertificate;

constexpr const char* kTickerFile = "1/1/2026 8:00\n12/31/2036 23:59\n30\nALL\nHello\n";

class TickerDownloadTest : public testing::Test {
protected:
    TempFolder folder_;
    TestCertificate localhost_ = TestCertificate::Make(folder_, "localhost", "IP:127.0.0.1");

    TickerSource TrustingLocalhost(std::string address) const {
        return {std::move(address), localhost_.certificate};
    }
};

TEST_F(TickerDownloadTest, FetchesTheFileFromATrustedServer) {
    std::string path;
    HttpsTestServer server(localhost_,
                           [&](const httplib::Request& request, httplib::Response& answer) {
                               path = request.path;
                               answer.set_content(kTickerFile, "text/plain");
                           });
    const TickerDownloadResult result = DownloadTickerFile(TrustingLocalhost(server.Address()), {});
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body, kTickerFile);
    EXPECT_EQ(path, "/tickertext/ticker.txt");
}

TEST_F(TickerDownloadTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    const TestCertificate stranger = TestCertificate::Make(folder_, "stranger", "IP:127.0.0.1");
    HttpsTestServer server(stranger, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(kTickerFile, "text/plain");
    });
    // Trusting only the test's own certificate, and trusting the system's.
    EXPECT_FALSE(DownloadTickerFile(TrustingLocalhost(server.Address()), {}).ok);
    EXPECT_FALSE(DownloadTickerFile({server.Address(), {}}, {}).ok);
}

TEST_F(TickerDownloadTest, RefusesATrustedCertificateMadeForAnotherHost) {
    const TestCertificate elsewhere =
        TestCertificate::Make(folder_, "elsewhere", "DNS:elsewhere.test");
    HttpsTestServer server(elsewhere, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(kTickerFile, "text/plain");
    });
    const TickerDownloadResult result =
        DownloadTickerFile({server.Address(), elsewhere.certificate}, {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
}

TEST_F(TickerDownloadTest, RefusesABodyLargerThanTheCap) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(std::string(10 * 1024 * 1024, 'x'), "text/plain");
    });
    const TickerDownloadResult result = DownloadTickerFile(TrustingLocalhost(server.Address()), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "larger than 65536 bytes");
    EXPECT_TRUE(result.body.empty());
}

TEST_F(TickerDownloadTest, TakesABodyOfExactlyTheCap) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    const TickerDownloadResult result = DownloadTickerFile(TrustingLocalhost(server.Address()), {});
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.body.size(), 64u * 1024);
}

TEST_F(TickerDownloadTest, RefusesAnAnswerOtherThan200) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.status = 404;
        answer.set_content("1/1/2026 8:00\n1/1/2036 8:00\n9\nALL\nnot found\n", "text/plain");
    });
    const TickerDownloadResult result = DownloadTickerFile(TrustingLocalhost(server.Address()), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "HTTP 404");
    EXPECT_TRUE(result.body.empty());
}

TEST_F(TickerDownloadTest, EndsWhenTheServerNeverAnswers) {
    SilentListener listener;
    const TickerDownloadResult result =
        DownloadTickerFile(TrustingLocalhost(listener.Address()), {64 * 1024, 1s});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "slower than the time limit");
}

TEST_F(TickerDownloadTest, RefusesABodyThatTakesLongerThanTheTimeLimit) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        // A little every 300 ms: each read waits less than the limit, the
        // whole body takes longer.
        answer.set_chunked_content_provider(
            "text/plain", [sent = 0](std::size_t, httplib::DataSink& sink) mutable {
                std::this_thread::sleep_for(300ms);
                sink.write("x", 1);
                if (++sent == 20) sink.done();
                return true;
            });
    });
    const TickerDownloadResult result =
        DownloadTickerFile(TrustingLocalhost(server.Address()), {64 * 1024, 1s});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "slower than the time limit");
}

TEST_F(TickerDownloadTest, RefusesAddressesOtherThanHttps) {
    for (const char* address : {"http://127.0.0.1:1/t.txt", "file:///etc/passwd", "https://",
                                "https://user@127.0.0.1/t.txt", "https://127.0.0.1:99999/t"}) {
        EXPECT_FALSE(DownloadTickerFile({address, {}}, {}).ok) << address;
    }
}

TEST_F(TickerDownloadTest, AJobHandsOverItsResultOnce) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(kTickerFile, "text/plain");
    });
    TickerDownloadJob job(TrustingLocalhost(server.Address()));
    std::optional<TickerDownloadResult> result;
    while (!(result = job.TakeResult())) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(result->ok) << result->failure;
    EXPECT_EQ(result->body, kTickerFile);
    EXPECT_FALSE(job.TakeResult());
}

// Destroying a job cuts its download short instead of waiting for it: here
// one that would wait an hour for a server that never answers. The
// connection is closed by the time the job is gone.
TEST_F(TickerDownloadTest, DestroyingAJobCutsTheDownloadShort) {
    SilentListener listener;
    {
        TickerDownloadJob job(TrustingLocalhost(listener.Address()), {64 * 1024, 3600s});
        std::this_thread::sleep_for(200ms);  // connected, in the handshake
    }
    EXPECT_TRUE(listener.ClientHungUp());
}

}  // namespace
}  // namespace dw
