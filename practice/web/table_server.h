// The practice table behind an HTTP server on the loopback address, for a
// real web browser to show and play: the page (see table_page.h), the game
// picture as raw RGBA pixels fetched by long polling, and the mouse's press
// and release coming back with their points on the picture.
//
// The game's clock moves on once per frame, as in the table's own window, so
// that a click is judged against the game as the last frame showed it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/pixel_image.h"
#include "practice/practice_table.h"
#include "practice/referee_report.h"
#include "practice/window/frame_clock.h"

namespace httplib {
class Server;
}

namespace dw::practice {

// How often the game's picture follows its clock, as in the window.
inline constexpr std::uint32_t kServedFrameMs = 40;
// How long a frame request waits for a new frame before it is answered with
// "nothing new" (204) and the page asks again.
inline constexpr std::uint32_t kFrameWaitMs = 5000;
// How many frame requests of one client address may wait at once. A browser
// keeps only a few connections to one server, so requests waiting on all
// of them (many tabs, say) would hold up the page's presses. A further
// request that would wait is answered "too many requests" (429) at once,
// and the page asks again a little later.
inline constexpr int kWaitingFramesPerClient = 2;
// The largest request body taken: the page sends none.
inline constexpr std::size_t kLargestRequestBody = 4096;
// Threads answering requests: more than the connections two browsers keep
// to one server, so that idle kept-alive ones never leave a request queued.
inline constexpr std::size_t kServerThreads = 16;

class TableServer {
public:
    // The table runs on `clock`, which the server moves on frame by frame.
    TableServer(Clock& clock, const TableOptions& options);
    ~TableServer();
    TableServer(const TableServer&) = delete;
    TableServer& operator=(const TableServer&) = delete;

    // Binds to 127.0.0.1 (never another address) and starts serving on a
    // thread of its own. Port 0 takes a free port. Returns the port, or 0
    // when it cannot be bound. SIGPIPE is ignored from then on.
    int Start(int port);
    // Stops serving and answers every waiting frame request.
    void Stop();

    // Moves the clock on, paints the frame and publishes it when its pixels
    // changed. Before that, and so before any player can see the frame,
    // `tallyChanged` is called when the referee's tally differs from the last
    // frame's (and for the first frame), with no click coming in meanwhile.
    // Call it every kServedFrameMs, or sooner when WaitForFrameDue says so.
    using TallyChanged = std::function<void(const RefereeTally&, const Referee&)>;
    void NextFrame(const TallyChanged& tallyChanged);
    // Waits until the next frame is due: kServedFrameMs, or less when a click
    // changed the game.
    void WaitForFrameDue();

    // The referee's tally now.
    RefereeTally Tally();

    // What the page's handlers do, callable without HTTP for tests.
    // The frame that differs from version `after`, waiting up to `waitMs`
    // for one; false when none came. A page that shows the version just
    // before gets only the rectangle that changed, any other the whole frame.
    struct Frame {
        std::uint64_t version = 0;
        Rect rect;  // where `rgba` goes on the picture
        std::shared_ptr<const std::string> rgba;
    };
    bool FrameAfter(std::uint64_t after, std::uint32_t waitMs, Frame& frame);
    // The same for a request of `client` (its address), which is not let
    // wait while kWaitingFramesPerClient of its requests are waiting.
    enum class FrameAnswer { kFrame, kNothingNew, kTooManyWaiting };
    FrameAnswer FrameAfter(const std::string& client, std::uint64_t after, std::uint32_t waitMs,
                           Frame& frame);
    // The primary button went down or came up at a picture point (points
    // off the picture included). A press and release that are both on the
    // picture are a click at the release point, as a page element acts.
    void Button(bool down, Point gamePoint);

private:
    void Publish(const PixelImage& picture);

    FrameClock clock_;
    PracticeTable table_;
    std::mutex tableMutex_;  // the table, the frame clock and the press
    bool pressedOnGame_ = false;
    PixelImage picture_;
    RefereeTally shownTally_;
    bool anyFrame_ = false;

    std::mutex frameMutex_;
    std::condition_variable frameChanged_;
    Frame frame_;  // the whole frame
    Frame patch_;  // what changed from the version before, if any
    bool stopping_ = false;
    std::map<std::string, int> waitingByClient_;
    bool clicked_ = false;  // a click since the last frame: paint at once
    std::condition_variable clickedCv_;

    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
};

}  // namespace dw::practice
