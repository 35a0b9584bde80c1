/*
 * Paints the practice table and passes frames and clicks between the painting loop and the HTTP
 * handlers. NextFrame paints and publishes; a /frame request waits in FrameAfter until the
 * published version differs from the page's; /press and /release go through Button to the table.
 * tableMutex_ covers the table and its clock, frameMutex_ the published frames, the waiting counts
 * and the wake-up flags, and neither is taken while the other is held. Start binds before its
 * listener thread begins, and Stop wakes the waiting requests before it joins that thread.
 */
#include "practice/web/table_server.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>

#include "practice/table_geometry.h"
#include "practice/web/table_page.h"

namespace dw::practice {
namespace {

bool OnPicture(Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < kGameWidth && p.y < kGameHeight;
}

// A whole decimal number, or nothing.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "-3" is accepted for a signed type, while "12px", a
    // leading space and a number too large for the type are refused.
    return error == std::errc{} && stop == end && !text.empty();
}

// The page's x and y parameters.
bool ParsePoint(const httplib::Request& request, Point& point) {
    return request.has_param("x") && request.has_param("y") &&
           ParseNumber(request.get_param_value("x"), point.x) &&
           ParseNumber(request.get_param_value("y"), point.y);
}

// The bounding rectangle of the pixels that differ between two whole
// frames, with its pixels from `now`.
TableServer::Frame ChangedPart(const std::string& before, const std::string& now) {
    // Starts inside out, so that the first differing pixel sets all four sides. Pixels (10, 5) and
    // (12, 7) give {10, 5, 13, 8}, a 3 x 3 part of 36 bytes. Equal frames would leave it inside
    // out, so Publish compares them first.
    Rect changed{kGameWidth, kGameHeight, 0, 0};
    for (int y = 0; y < kGameHeight; ++y) {
        const std::size_t row = std::size_t{4} * kGameWidth * y;
        for (int x = 0; x < kGameWidth; ++x) {
            if (std::memcmp(&before[row + 4 * x], &now[row + 4 * x], 4) == 0) continue;
            changed = {std::min(changed.left, x), std::min(changed.top, y),
                       std::max(changed.right, x + 1), std::max(changed.bottom, y + 1)};
        }
    }
    TableServer::Frame part;
    part.rect = changed;
    auto rgba = std::make_shared<std::string>();
    rgba->reserve(std::size_t{4} * changed.Width() * changed.Height());
    for (int y = changed.top; y < changed.bottom; ++y) {
        rgba->append(now, 4 * (std::size_t{kGameWidth} * y + changed.left),
                     std::size_t{4} * changed.Width());
    }
    part.rgba = std::move(rgba);
    return part;
}

}  // namespace

TableServer::TableServer(Clock& clock, const TableOptions& options)
    : clock_(clock), table_(clock_, options), picture_(kGameWidth, kGameHeight) {}

TableServer::~TableServer() {
    Stop();
}

int TableServer::Start(int port) {
    // A page that goes away in the middle of a reply must not end the
    // process: the write fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    http_ = std::make_unique<httplib::Server>();
    httplib::Server& http = *http_;
    // The library asks for its pool as a raw pointer and deletes it itself.
    http.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    http.set_payload_max_length(kLargestRequestBody);
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // Every answer is whole: the library would otherwise cut it to the
        // ranges asked for, building one copy per range in memory. It
        // parsed them into this request, a plain object the server owns
        // for this request alone, which the handlers get read-only.
        const_cast<httplib::Request&>(request).ranges.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(TablePage()), "text/html; charset=utf-8");
    });
    http.Get("/frame", [this](const httplib::Request& request, httplib::Response& response) {
        std::uint64_t after = 0;
        if (request.has_param("after") && !ParseNumber(request.get_param_value("after"), after)) {
            response.status = 400;
            return;
        }
        // Set before the outcome is known, so the 204 and 429 replies carry it too.
        response.set_header("Cache-Control", "no-store");
        Frame frame;
        switch (FrameAfter(request.remote_addr, after, kFrameWaitMs, frame)) {
            case FrameAnswer::kFrame:
                break;
            case FrameAnswer::kNothingNew:
                response.status = 204;
                return;
            case FrameAnswer::kTooManyWaiting:
                response.status = 429;
                response.set_header("Retry-After", "1");
                return;
        }
        response.set_header("X-Frame-Version", std::to_string(frame.version));
        const Rect& r = frame.rect;
        // Left, top, width, height: the page splits the text in this order.
        response.set_header("X-Frame-Rect", std::to_string(r.left) + ',' + std::to_string(r.top) +
                                                ',' + std::to_string(r.Width()) + ',' +
                                                std::to_string(r.Height()));
        // The frame shares its pixels by pointer, so they stay alive here even if a newer frame
        // has been published since.
        response.set_content(*frame.rgba, "application/octet-stream");
    });
    for (const bool down : {true, false}) {
        http.Post(down ? "/press" : "/release",
                  [this, down](const httplib::Request& request, httplib::Response& response) {
                      Point point;
                      if (!ParsePoint(request, point)) {
                          response.status = 400;
                          return;
                      }
                      Button(down, point);
                      response.status = 204;
                  });
    }
    // Port 0 lets the system choose, and the chosen port is what the caller gets back.
    const int bound = port == 0 ? http.bind_to_any_port("127.0.0.1")
                                : (http.bind_to_port("127.0.0.1", port) ? port : 0);
    if (bound <= 0) return 0;
    listener_ = std::thread([&http] { http.listen_after_bind(); });
    return bound;
}

void TableServer::Stop() {
    {
        // Set under the lock, so a thread that has just tested the flag cannot fall asleep after
        // the notification.
        std::lock_guard lock(frameMutex_);
        stopping_ = true;
    }
    frameChanged_.notify_all();
    clickedCv_.notify_all();
    if (http_) http_->stop();
    // The destructor calls Stop again after an explicit call; by then there is no thread left to
    // join.
    if (listener_.joinable()) listener_.join();
}

void TableServer::NextFrame(const TallyChanged& tallyChanged) {
    {
        std::lock_guard lock(tableMutex_);
        // Stepped under the lock that clicks take, so no click falls between the step and the
        // painting.
        clock_.NextFrame();
        table_.Paint(picture_);
        const RefereeTally tally = RefereeTally::Of(table_.GetReferee());
        // The first frame reports its tally even when it equals the initial one.
        if (!anyFrame_ || tally != shownTally_) {
            anyFrame_ = true;
            shownTally_ = tally;
            // Runs with tableMutex_ held, so clicks wait until the callback returns.
            if (tallyChanged) tallyChanged(tally, table_.GetReferee());
        }
    }
    // Outside the lock, so clicks need not wait for the conversion. picture_ is unguarded here,
    // which holds as long as calls of NextFrame do not overlap.
    Publish(picture_);
}

RefereeTally TableServer::Tally() {
    std::lock_guard lock(tableMutex_);
    return RefereeTally::Of(table_.GetReferee());
}

void TableServer::Publish(const PixelImage& picture) {
    // The page's ImageData is red, green, blue, alpha in bytes; the picture
    // holds 0x00RRGGBB words.
    auto rgba = std::make_shared<std::string>(std::size_t{4} * kGameWidth * kGameHeight, '\0');
    char* out = rgba->data();
    for (int y = 0; y < kGameHeight; ++y) {
        const PixelImage::Pixel* row = picture.Row(y);
        for (int x = 0; x < kGameWidth; ++x) {
            // 0x00F5A623 becomes the bytes F5 A6 23 FF.
            const PixelImage::Pixel p = row[x];
            *out++ = static_cast<char>(p >> 16);
            *out++ = static_cast<char>(p >> 8);
            *out++ = static_cast<char>(p);
            *out++ = static_cast<char>(0xFF);
        }
    }
    {
        std::lock_guard lock(frameMutex_);
        // An unchanged picture gets no new version, so waiting pages go on waiting.
        if (frame_.rgba && *frame_.rgba == *rgba) return;
        // Compared before frame_ takes the new pixels. The first frame has no predecessor, so its
        // patch stays empty and the whole picture is sent.
        patch_ = frame_.rgba ? ChangedPart(*frame_.rgba, *rgba) : Frame{};
        ++frame_.version;
        patch_.version = frame_.version;
        frame_.rect = {0, 0, kGameWidth, kGameHeight};
        frame_.rgba = std::move(rgba);
    }
    frameChanged_.notify_all();
}

void TableServer::WaitForFrameDue() {
    std::unique_lock lock(frameMutex_);
    clickedCv_.wait_for(lock, std::chrono::milliseconds(kServedFrameMs),
                        [this] { return clicked_ || stopping_; });
    // Cleared after the wait: a click that came while the last frame was being painted ends this
    // wait at once.
    clicked_ = false;
}

// A refused wait and a wait without news both come out as false, with `frame` left as it was.
bool TableServer::FrameAfter(std::uint64_t after, std::uint32_t waitMs, Frame& frame) {
    return FrameAfter(std::string(), after, waitMs, frame) == FrameAnswer::kFrame;
}

// The patch covers just the step from the previous version: with version 8 published, a page at 7
// gets the patch and a page at 5 the whole frame.
TableServer::FrameAnswer TableServer::FrameAfter(const std::string& client, std::uint64_t after,
                                                 std::uint32_t waitMs, Frame& frame) {
    std::unique_lock lock(frameMutex_);
    // Any frame other than the page's own is news, so a page that outlived
    // an earlier server is answered at once.
    const auto news = [&] { return stopping_ || (frame_.rgba && frame_.version != after); };
    if (!news()) {
        int& waiting = waitingByClient_[client];
        // A waiting request occupies one of the server's worker threads, so the number that one
        // client may hold is limited.
        if (waiting >= kWaitingFramesPerClient) return FrameAnswer::kTooManyWaiting;
        ++waiting;
        frameChanged_.wait_for(lock, std::chrono::milliseconds(waitMs), news);
        // Dropping the entry at zero keeps the map to clients that are waiting now.
        if (--waitingByClient_[client] == 0) waitingByClient_.erase(client);
    }
    // Reached after a timeout, and also when Stop ended the wait.
    if (!frame_.rgba || frame_.version == after) return FrameAnswer::kNothingNew;
    // A small change reaches the screen sooner than a whole frame.
    frame = patch_.rgba && after + 1 == frame_.version ? patch_ : frame_;
    return FrameAnswer::kFrame;
}

void TableServer::Button(bool down, Point gamePoint) {
    {
        std::lock_guard lock(tableMutex_);
        const bool onPicture = OnPicture(gamePoint);
        if (down) {
            // A press only notes where it fell. A press at (20, 20) released at (-3, 20) makes no
            // click, nor does one that began off the picture.
            pressedOnGame_ = onPicture;
            return;
        }
        const bool click = pressedOnGame_ && onPicture;
        // Cleared by each release, so one press yields at most one click.
        pressedOnGame_ = false;
        if (!click) return;
        table_.Click(gamePoint);
    }
    {
        std::lock_guard lock(frameMutex_);
        // Ends WaitForFrameDue early, so the click's effect is painted without waiting out the
        // frame time.
        clicked_ = true;
    }
    clickedCv_.notify_all();
}

}  // namespace dw::practice
