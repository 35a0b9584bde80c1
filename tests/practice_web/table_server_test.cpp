/*
 * Runs a TableServer on a loopback port and talks to it over real HTTP, while a virtual clock
 * moved by hand decides when the picture changes. The fixture publishes frame 1 before it listens,
 * and ToTheDialog moves the clock and publishes frame 2, so the tests can name versions by number.
 * Pictures are fetched through /frame and clicks sent through /press and /release; the outcome is
 * read from the replies, from FrameAfter or from Tally. Tests of waiting requests send them first,
 * then publish a frame or stop the server to release them.
 */
#include "practice/web/table_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/virtual/virtual_clock.h"
#include "practice/table_geometry.h"
#include "practice/web/table_page.h"

namespace dw::practice {
namespace {

// The seed is fixed because one test builds a second table from the same options and compares the
// two pictures pixel by pixel.
TableOptions Waiting() {
    TableOptions options;
    options.seed = 5;
    options.cardCount = 3;
    options.waitForPlayer = true;
    return options;
}

class TableServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Published before the server listens, so that the first request already finds a picture;
        // it becomes version 1, from which the tests count.
        server_.NextFrame(nullptr);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide; Start
        // returns the port it got.
        port_ = server_.Start(0);
        ASSERT_GT(port_, 0);
    }

    httplib::Client Client() {
        httplib::Client client("127.0.0.1", port_);
        // A /frame request may be held back until the picture changes, so the client has to be
        // patient, but it gives up after 15 seconds rather than hang the test.
        client.set_read_timeout(15, 0);
        return client;
    }

    // Past the loading screen to the Resume dialog of the waiting table.
    void ToTheDialog() {
        // Waiting() leaves loadingMs alone, so the default is the time this table needs.
        clock_.Advance(TableOptions{}.loadingMs);
        server_.NextFrame(nullptr);
    }

    // Gives -1 when no reply came at all, which matches no status a test expects.
    int Post(const std::string& path) {
        auto reply = Client().Post(path.c_str());
        return reply ? reply->status : -1;
    }

    VirtualClock clock_;
    // Declared after the clock it is built from, so it is constructed later and destroyed first.
    TableServer server_{clock_, Waiting()};
    int port_ = 0;
};

TEST_F(TableServerTest, ServesThePageWithItsCanvas) {
    auto reply = Client().Get("/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("<canvas id=\"game\" width=\"535\" height=\"489\">"),
              std::string::npos);
    EXPECT_NE(reply->body.find("putImageData"), std::string::npos);
}

TEST_F(TableServerTest, AFrameIsTheTablesPictureAsRgbaBytes) {
    // A page that has no picture yet asks with after=0, and gets the current one at once.
    auto reply = Client().Get("/frame?after=0");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("X-Frame-Version"), "1");
    ASSERT_EQ(reply->body.size(), std::size_t{4} * kGameWidth * kGameHeight);

    // The same table on its own paints the same picture.
    VirtualClock clock;
    // Its clock stands at the start, like the server's, which this test does not move.
    PracticeTable table(clock, Waiting());
    PixelImage picture;
    table.Paint(picture);
    // Counted rather than expected one by one: a wrong picture gives one failure instead of up to
    // 535 * 489 = 261,615.
    int differing = 0;
    for (int y = 0; y < kGameHeight; ++y) {
        for (int x = 0; x < kGameWidth; ++x) {
            // Rows follow each other without padding, four bytes a pixel: pixel (2, 1) starts at
            // byte 4 * (535 + 2) = 2148.
            const auto* rgba = reinterpret_cast<const unsigned char*>(reply->body.data()) +
                               4 * (y * kGameWidth + x);
            const PixelImage::Pixel p = picture.At(x, y);
            // Bytes 12 34 56 (hex) become 0x123456, the layout of a Pixel. Alpha is checked apart
            // and must be 0xFF, because putImageData copies it to the canvas, where less would
            // show as transparent.
            const PixelImage::Pixel sent =
                (PixelImage::Pixel{rgba[0]} << 16) | (PixelImage::Pixel{rgba[1]} << 8) | rgba[2];
            if (sent != p || rgba[3] != 0xFF) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TableServerTest, AFrameIsSentOnlyWhenItChanged) {
    server_.NextFrame(nullptr);  // the same picture again
    TableServer::Frame frame;
    // Painting an equal picture makes no new version: the server is still at 1, so there is
    // nothing after it.
    EXPECT_FALSE(server_.FrameAfter(1, 20, frame));
    auto noNews = Client().Get("/frame?after=2");  // a version this server never had
    ASSERT_TRUE(noNews);
    EXPECT_EQ(noNews->status, 200) << "a page that outlived its server gets the frame at once";

    auto first = Client().Get("/frame?after=0");
    ASSERT_TRUE(first);
    // A request that waits is answered by the next changed frame: only the
    // part that changed, which laid over the first frame gives the second.
    auto waiting =
        std::async(std::launch::async, [this] { return Client().Get("/frame?after=1"); });
    // Nothing ensures that the request is in before the frame changes, so the test expects the
    // same patch in either order.
    ToTheDialog();
    auto patch = waiting.get();
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->status, 200);
    EXPECT_EQ(patch->get_header_value("X-Frame-Version"), "2");
    int x = 0, y = 0, w = 0, h = 0;
    // The header reads "x,y,w,h". All four numbers must be found; a missing header gives an empty
    // string and fails here.
    ASSERT_EQ(
        std::sscanf(patch->get_header_value("X-Frame-Rect").c_str(), "%d,%d,%d,%d", &x, &y, &w, &h),
        4);
    ASSERT_GT(w * h, 0);
    ASSERT_EQ(patch->body.size(), std::size_t{4} * w * h);
    std::string laid = first->body;
    for (int row = 0; row < h; ++row) {
        // Puts one patch row over the same bytes of the full frame. For a patch at x=10, y=20, row
        // 0 starts at 4 * (535 * 20 + 10) = 42,840. As many bytes go in as come out, so later
        // offsets hold.
        laid.replace(4 * (std::size_t{kGameWidth} * (y + row) + x), std::size_t{4} * w, patch->body,
                     std::size_t{4} * w * row, std::size_t{4} * w);
    }
    auto second = Client().Get("/frame?after=0");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->get_header_value("X-Frame-Rect"), "0,0,535,489");
    // Compared inside EXPECT_TRUE so that a failure does not print two bodies of about a megabyte
    // each.
    EXPECT_TRUE(laid == second->body);
}

TEST_F(TableServerTest, APressAndReleaseOnThePictureIsOneClick) {
    ToTheDialog();
    const Point on{(kResumeButton.left + kResumeButton.right) / 2,
                   (kResumeButton.top + kResumeButton.bottom) / 2};
    const std::string at = "?x=" + std::to_string(on.x) + "&y=" + std::to_string(on.y);
    struct Case {
        const char* what;
        std::string press, release;
        int clicks;
    };
    // The cases run in order against one server, so what one leaves behind reaches the next. The
    // lone release follows a press that was let go off the picture: it must find that press
    // forgotten, or it would count as a click.
    const Case cases[] = {
        {"pressed off the picture", "/press?x=-1&y=10", "/release" + at, 0},
        {"released off the picture", "/press" + at, "/release?x=600&y=10", 0},
        {"a release alone", "", "/release" + at, 0},
        {"pressed and released on it", "/press" + at, "/release" + at, 1},
    };
    int clicks = 0;
    for (const Case& c : cases) {
        if (!c.press.empty()) {
            EXPECT_EQ(Post(c.press), 204) << c.what;
        }
        EXPECT_EQ(Post(c.release), 204) << c.what;
        // The tally is not reset between cases, so the expected value is a running total: 0, 0, 0,
        // then 1.
        clicks += c.clicks;
        EXPECT_EQ(server_.Tally().clicks, clicks) << c.what;
    }
    EXPECT_EQ(server_.Tally().wrongClicks, 0) << "the click hit Resume";
    server_.NextFrame(nullptr);
    TableServer::Frame frame;
    // Version 2 is the dialog and the clock has not moved since, so a newer picture can only come
    // from the click.
    EXPECT_TRUE(server_.FrameAfter(2, 0, frame)) << "the board shows after Resume";
}

TEST_F(TableServerTest, MalformedRequestsAreRefused) {
    // Both coordinates must be present and be numbers to the last character: "2z" is refused, not
    // read as 2.
    for (const char* path : {"/press?x=1", "/press?x=a&y=2", "/release?x=1&y=2z", "/press"}) {
        EXPECT_EQ(Post(path), 400) << path;
    }
    // Coordinates may be negative, meaning off the picture, but a version may not.
    auto reply = Client().Get("/frame?after=-3");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    EXPECT_EQ(server_.Tally().clicks, 0);
}

TEST_F(TableServerTest, ABodyLargerThanAFewKibibytesIsRefusedUnread) {
    struct Case {
        std::size_t bytes;
        int status;
    };
    // The limit itself still passes and one byte more does not. The press lies off the picture, so
    // the accepted requests leave the table alone.
    for (const Case c : {Case{0, 204}, Case{kLargestRequestBody, 204},
                         Case{kLargestRequestBody + 1, 413}, Case{std::size_t{1} << 20, 413}}) {
        auto reply = Client().Post("/press?x=-1&y=-1", std::string(c.bytes, 'x'), "text/plain");
        ASSERT_TRUE(reply) << c.bytes;
        EXPECT_EQ(reply->status, c.status) << c.bytes;
    }
}

TEST_F(TableServerTest, RangesAreIgnoredAndTheWholeAnswerSent) {
    // Builds "bytes=0-0,0-1,...,0-199": 200 overlapping ranges that would add up to 20,100 bytes
    // if each were served.
    std::string manyRanges = "bytes=0-0";
    for (int i = 1; i < 200; ++i) manyRanges += ",0-" + std::to_string(i);
    const std::size_t wholeFrame = std::size_t{4} * kGameWidth * kGameHeight;
    const std::size_t wholePage = TablePage().size();
    struct Case {
        const char* path;
        std::string range;
        std::size_t bytes;
    };
    for (const Case& c :
         {Case{"/frame?after=0", "bytes=0-0", wholeFrame},
          Case{"/frame?after=0", "bytes=100-", wholeFrame},
          Case{"/frame?after=0", manyRanges, wholeFrame}, Case{"/", "bytes=0-9,20-29", wholePage},
          Case{"/", manyRanges, wholePage}}) {
        auto reply = Client().Get(c.path, {{"Range", c.range}});
        ASSERT_TRUE(reply) << c.path << " " << c.range.substr(0, 20);
        EXPECT_EQ(reply->status, 200) << c.path << " " << c.range.substr(0, 20);
        EXPECT_EQ(reply->body.size(), c.bytes) << c.path << " " << c.range.substr(0, 20);
        // HTTP lets a server ignore Range; the answer is then a plain 200 with the full body, and
        // a Content-Range header would contradict it.
        EXPECT_FALSE(reply->has_header("Content-Range"));
    }
}

TEST_F(TableServerTest, OnlyAFewFrameRequestsOfAClientWaitAndTheRestIsAnsweredAtOnce) {
    // Many pages, or a page gone wild, ask for the frame after the one they
    // have; no new frame comes meanwhile.
    constexpr int kAsking = 12;
    // Guards statuses, which the page threads fill while the test reads it.
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<int> statuses;
    std::vector<std::thread> pages;
    for (int i = 0; i < kAsking; ++i) {
        pages.emplace_back([&] {
            auto reply = Client().Get("/frame?after=1");
            std::lock_guard lock(mutex);
            statuses.push_back(reply ? reply->status : -1);
            answered.notify_all();
        });
    }
    {
        std::unique_lock lock(mutex);
        // Waits for the refused requests alone. Those let in have version 1 already and nothing
        // newer to be answered with, so the statuses gathered by now must all be 429.
        answered.wait(lock, [&] { return statuses.size() >= kAsking - kWaitingFramesPerClient; });
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429),
                  kAsking - kWaitingFramesPerClient);
    }
    // The page's presses and the page itself are served while the others wait.
    EXPECT_EQ(Post("/press?x=-1&y=-1"), 204);
    auto page = Client().Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(statuses.size(), std::size_t{kAsking - kWaitingFramesPerClient})
            << "the waiting ones still wait";
    }
    // The next frame answers the waiting ones.
    ToTheDialog();
    // Once the threads have ended, statuses can be read without the lock.
    for (std::thread& t : pages) t.join();
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), kWaitingFramesPerClient);
}

TEST_F(TableServerTest, APageThatLeftWhileWaitingForAFrameDoesNoHarm) {
    // A bare socket instead of an httplib client, because the test has to choose how the
    // connection ends.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET /frame?after=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the request waits
    // The page goes away (a reset, as a closed tab), then the frame comes:
    // the server's reply meets the closed connection.
    linger reset{1, 0};
    // Lingering for zero seconds makes close() reset the connection instead of ending it in the
    // orderly way, so this has to be set before the close.
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
    ToTheDialog();
    // Leaves the server time to write to the dead connection before it is asked again.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto reply = Client().Get("/frame?after=0");
    ASSERT_TRUE(reply) << "still serving";
    EXPECT_EQ(reply->status, 200);
}

TEST_F(TableServerTest, StopAnswersAWaitingRequest) {
    auto waiting =
        std::async(std::launch::async, [this] { return Client().Get("/frame?after=1"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let it come in
    // No frame is published here, so Stop itself has to release the held request.
    server_.Stop();
    auto reply = waiting.get();
    // Answered "nothing new" or cut off by the stop, but not left hanging.
    EXPECT_TRUE(!reply || reply->status == 204);
}

}  // namespace
}  // namespace dw::practice
