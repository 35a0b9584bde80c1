#include "ui/ticker/status_bar_ticker.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <ctime>

#include "qt_suite.h"
#include "tests/ticker/https_test_server.h"
#include "ui/ticker/ticker_strip.h"

namespace dw {
namespace {

using namespace std::chrono_literals;
using ticker_testing::HttpsTestServer;
using ticker_testing::SilentListener;
using ticker_testing::TempFolder;
using ticker_testing::TestCertificate;

// A date line for a moment `offset` from now, in the file's format.
std::string DateLine(std::chrono::seconds offset) {
    const std::time_t at = std::time(nullptr) + offset.count();
    std::tm local{};
    localtime_r(&at, &local);
    // The file's times are standard time: in daylight-saving time the clock
    // shows one hour more.
    if (local.tm_isdst > 0) local.tm_hour -= 1;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

std::string Entry(std::chrono::seconds from, std::chrono::seconds to, int duration,
                  const std::string& keyword, const std::string& text) {
    return DateLine(from) + "\n" + DateLine(to) + "\n" + std::to_string(duration) + "\n" + keyword +
           "\n" + text + "\n";
}

// A main window stand-in with the ticker's placeholder, as the main window
// places it.
class TickerWindowTest : public ui_testing::QtSuite {
protected:
    TickerWindowTest() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 300);
        auto* placeholder = new QLabel(window_.get());
        placeholder->setObjectName("ticker");
        placeholder->hide();
        PlaceTickerPlaceholder(*placeholder);
        window_->show();
    }

    void Start(StatusBarTicker& ticker, const std::string& address,
               TickerDownloadLimits limits = {}) {
        ticker.Init(window_.get(), "ticker", {address, localhost_.certificate}, kTickerKeywords,
                    kTickerTextColour, kTickerBackgroundColour, limits);
        ticker.Start();
    }

    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
        return QTest::qWaitFor(condition, milliseconds);
    }

    TempFolder folder_;
    TestCertificate localhost_ = TestCertificate::Make(folder_, "localhost", "IP:127.0.0.1");
    std::unique_ptr<QWidget> window_;
};

TEST_F(TickerWindowTest, TheStripTakesThePlaceholdersCorner) {
    const QWidget* placeholder = window_->findChild<QWidget*>("ticker");
    EXPECT_EQ(placeholder->geometry(), QRect(400 - 85, 300 - 19, 83, 14));
}

TEST_F(TickerWindowTest, AGoodFileShowsTheDueMessagesInOrderThenEnds) {
    const std::string file = Entry(-3600s, 3600s, 3, "ALL", "First <b>news</b>") +
                             Entry(-3600s, -1800s, 60, "POGO", "ended") +
                             Entry(3600s, 7200s, 60, "POGO", "not yet") +
                             Entry(-3600s, 3600s, 60, "pogo", "lower case") +
                             Entry(-3600s, 3600s, 2, "CASINO", "second");
    HttpsTestServer server(localhost_, [&](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(file, "text/plain");
    });
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ticker.Strip() != nullptr; }));
    TickerStrip* strip = ticker.Strip();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->Line(), "First <b>news</b> ... second");
    EXPECT_EQ(strip->geometry(), window_->findChild<QWidget*>("ticker")->geometry());
    // "second" lasts two seconds, "First" three; then the strip goes.
    ASSERT_TRUE(WaitFor([&] { return !ticker.Strip() || strip->Line() == "First <b>news</b>"; }));
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), "");
    EXPECT_EQ(ticker.CurrentState(), StatusBarTicker::State::Ended);
    QTest::qWait(10);  // the strip is deleted once the event loop turns
    EXPECT_EQ(ticker.Strip(), nullptr);
    EXPECT_TRUE(window_->isVisible());
}

struct FailureCase {
    const char* name;
    std::function<void(const httplib::Request&, httplib::Response&)> answer;
    QString lastError;
};

class TickerFailureTest : public TickerWindowTest,
                          public testing::WithParamInterface<FailureCase> {};

TEST_P(TickerFailureTest, EndsTheTickerAndTheWindowGoesOn) {
    HttpsTestServer server(localhost_, GetParam().answer);
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), GetParam().lastError);
    EXPECT_EQ(ticker.Strip(), nullptr);
    EXPECT_TRUE(window_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TickerFailureTest,
    testing::Values(FailureCase{"TenMebibytes",
                                [](const httplib::Request&, httplib::Response& answer) {
                                    answer.set_content(std::string(10 * 1024 * 1024, 'x'),
                                                       "text/plain");
                                },
                                kTickerDownloadFailed},
                    FailureCase{"NotFound",
                                [](const httplib::Request&, httplib::Response& answer) {
                                    answer.status = 404;
                                    answer.set_content(Entry(-60s, 60s, 9, "ALL", "missing"),
                                                       "text/plain");
                                },
                                kTickerDownloadFailed},
                    FailureCase{"BrokenDateLine",
                                [](const httplib::Request&, httplib::Response& answer) {
                                    answer.set_content(
                                        "1/1/2026\n12/31/2036 8:00\n60\nALL\nnever\n",
                                        "text/plain");
                                },
                                kTickerFileEmpty},
                    FailureCase{"NoCompleteEntry",
                                [](const httplib::Request&, httplib::Response& answer) {
                                    answer.set_content("1/1/2026 8:00\n12/31/2036 8:00\n60\nALL\n",
                                                       "text/plain");
                                },
                                kTickerFileEmpty}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST_F(TickerWindowTest, AnUntrustedCertificateEndsTheTicker) {
    const TestCertificate stranger = TestCertificate::Make(folder_, "stranger", "IP:127.0.0.1");
    HttpsTestServer server(stranger, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(Entry(-60s, 60s, 9, "ALL", "untrusted"), "text/plain");
    });
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), kTickerDownloadFailed);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(TickerWindowTest, AServerThatNeverAnswersEndsTheTickerAtTheTimeLimit) {
    SilentListener listener;
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, listener.Address(), {64 * 1024, 1s});
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), kTickerDownloadFailed);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(TickerWindowTest, BrokenDateLineKeepsTheEntriesBeforeIt) {
    const std::string file = Entry(-60s, 3600s, 60, "ALL", "kept") +
                             "1/1/2026\n12/31/2036 8:00\n60\nALL\nnever\n" +
                             Entry(-60s, 3600s, 60, "ALL", "after");
    HttpsTestServer server(localhost_, [&](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(file, "text/plain");
    });
    StatusBarTicker ticker;
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ticker.Strip() != nullptr; }));
    EXPECT_EQ(ticker.Strip()->Line(), "kept");
}

TEST_F(TickerWindowTest, NoDueEntryShowsNoStripAndEndsAtTheFirstSecond) {
    const std::string file = Entry(3600s, 7200s, 60, "ALL", "later");
    HttpsTestServer server(localhost_, [&](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(file, "text/plain");
    });
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ticker.Strip() != nullptr || ended.count() == 1; }));
    if (ticker.Strip() != nullptr) {
        EXPECT_FALSE(ticker.Strip()->isVisible());
    }
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), "");
}

TEST_F(TickerWindowTest, AMissingPlaceholderEndsTheTicker) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(Entry(-60s, 3600s, 60, "ALL", "news"), "text/plain");
    });
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    ticker.Init(window_.get(), "no such control", {server.Address(), localhost_.certificate},
                kTickerKeywords, kTickerTextColour, kTickerBackgroundColour);
    ticker.Start();
    ASSERT_TRUE(WaitFor([&] { return ended.count() == 1; }));
    EXPECT_EQ(ticker.LastError(), kTickerNoPlaceholder);
}

// Closing the window while the ticker waits on a server that never answers
// neither waits for the download nor leaves anything behind.
TEST_F(TickerWindowTest, ClosingTheWindowDoesNotWaitForTheDownload) {
    SilentListener listener;
    auto ticker = std::make_unique<StatusBarTicker>(window_.get());
    Start(*ticker, listener.Address(), {64 * 1024, 3600s});
    QTest::qWait(100);
    EXPECT_EQ(ticker->CurrentState(), StatusBarTicker::State::Downloading);
    ticker.release();  // owned by the window from here
    window_.reset();
    SUCCEED();
}

TEST_F(TickerWindowTest, TheStripGoesWithItsWindow) {
    HttpsTestServer server(localhost_, [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(Entry(-60s, 3600s, 600, "ALL", "news"), "text/plain");
    });
    StatusBarTicker ticker;
    QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
    Start(ticker, server.Address());
    ASSERT_TRUE(WaitFor([&] { return ticker.Strip() != nullptr; }));
    window_.reset();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ticker.CurrentState(), StatusBarTicker::State::Ended);
}

}  // namespace
}  // namespace dw
