/*
 * Receives screen frames from PipeWire and serves them to other threads. Open builds the loop,
 * context, core and streams in that order and may return before a frame has come. From then on the
 * loop thread runs OnParamChanged, which settles the format and buffers, and OnProcess, which
 * copies the newest buffer into its StreamState under the mutex and wakes the waiters. The public
 * methods read that state under the same mutex and never touch PipeWire's buffers. The two locks
 * differ: LoopLock covers calls into PipeWire while the loop runs, the mutex covers the received
 * data.
 */
#include "platform/wayland/pipewire_cast.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace dw::wayland {
namespace {

// pw_init has to come before other PipeWire calls. With call_once a second thread that opens a
// cast at the same moment waits until the first has finished it.
void InitPipeWireOnce() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

struct ThreadLoopDestroy {
    void operator()(pw_thread_loop* loop) const { pw_thread_loop_destroy(loop); }
};
struct ContextDestroy {
    void operator()(pw_context* context) const { pw_context_destroy(context); }
};
struct CoreDisconnect {
    void operator()(pw_core* core) const { pw_core_disconnect(core); }
};
struct StreamDestroy {
    void operator()(pw_stream* stream) const { pw_stream_destroy(stream); }
};

// Room for a cursor bitmap of up to 256 x 256 pixels with the metadata.
constexpr int CursorMetaSize(int side) {
    // The bitmap takes four bytes a pixel: side 64 adds 64 * 64 * 4 = 16384 bytes to the two
    // headers, side 256 adds 262144.
    return static_cast<int>(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + side * side * 4;
}

// One cast monitor: its PipeWire stream and what arrived on it. The fields
// below the stream are guarded by the cast's mutex.
struct StreamState {
    std::unique_ptr<pw_stream, StreamDestroy> stream;
    // PipeWire links this hook into the stream's own listener list, so a StreamState must keep its
    // address while the stream lives.
    spa_hook listener{};
    spa_video_info_raw format{};
    // Set by the first format that parses and not cleared again. Until then OnProcess cannot know
    // the row layout and takes no picture.
    bool formatKnown = false;

    PixelImage picture;
    // Counts only buffers whose picture was copied, so zero means `picture` holds nothing yet;
    // `buffers` counts cursor-only ones too.
    std::uint64_t pictures = 0;
    std::uint64_t buffers = 0;
    PipeWireCast::TimePoint lastBuffer{};
    PipeWireCast::TimePoint lastPictureDrawn{};
    std::optional<PipeWireCast::CursorSeen> cursor;

    // Leads the callbacks to the mutex and the condition variable. The Impl stays at one heap
    // address while its unique_ptr moves into the PipeWireCast, so this pointer stays valid.
    struct PipeWireCast::Impl* owner = nullptr;
};

}  // namespace

struct PipeWireCast::Impl {
    std::unique_ptr<pw_thread_loop, ThreadLoopDestroy> loop;
    std::unique_ptr<pw_context, ContextDestroy> context;
    std::unique_ptr<pw_core, CoreDisconnect> core;
    // Filled by Open and not resized after it, which is why the public methods may check an index
    // before they take the mutex.
    std::vector<std::unique_ptr<StreamState>> streams;

    mutable std::mutex mutex;
    // Shared by all streams: a wake-up may be about another one, so each waiter tests its own
    // condition again.
    std::condition_variable arrived;

    ~Impl() {
        // Stopping joins the loop thread, so no callback of that thread can run while the states
        // go. It must be called without the loop lock, or the join could wait for ever.
        if (loop) pw_thread_loop_stop(loop.get());
        // Each object goes before the one it was made from: streams, core, context, loop. Doing it
        // in the body keeps the mutex and condition variable alive throughout.
        for (auto& state : streams) state->stream.reset();
        core.reset();
        context.reset();
        loop.reset();
    }
};

namespace {

// Runs on the loop thread when the stream's format is settled, and answers with the buffers and
// metadata wanted.
void OnParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto& state = *static_cast<StreamState*>(data);
    // A null param means the format was cleared; the last known one is then left in place.
    if (param == nullptr || id != SPA_PARAM_Format) return;
    spa_video_info_raw format{};
    if (spa_format_video_raw_parse(param, &format) < 0) return;
    {
        std::lock_guard lock(state.owner->mutex);
        state.format = format;
        state.formatKnown = true;
    }

    // Plain memory, never GPU buffers, the cursor as metadata and the
    // header that says when the compositor made each buffer.
    std::array<std::uint8_t, 1024> buffer{};
    spa_pod_builder builder =
        SPA_POD_BUILDER_INIT(buffer.data(), static_cast<uint32_t>(buffer.size()));
    // The params point into `buffer` on this stack frame. That is enough, as PipeWire copies them
    // during the update call.
    std::array<const spa_pod*, 3> params{};
    // Data types are passed as a bit mask, one bit for each accepted type, not as the type's
    // number.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    // Asks for room for a 64 x 64 cursor, and accepts anything from 1 x 1 to 256 x 256.
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
        SPA_POD_Id(SPA_META_Cursor), SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(CursorMetaSize(64), CursorMetaSize(1), CursorMetaSize(256))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
        SPA_POD_Id(SPA_META_Header), SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    pw_stream_update_params(state.stream.get(), params.data(),
                            static_cast<uint32_t>(params.size()));
}

// The stored pixel is 0x00RRGGBB: in memory blue, green, red, unused.
void CopyRows(const spa_video_info_raw& format, const std::uint8_t* source, int stride,
              PixelImage& picture) {
    const int width = static_cast<int>(format.size.width);
    const int height = static_cast<int>(format.size.height);
    picture.Resize(width, height);
    // Of the four formats ConnectStream offers, these two begin with red in memory; the other two
    // already have the stored byte order.
    const bool redFirst =
        format.format == SPA_VIDEO_FORMAT_RGBx || format.format == SPA_VIDEO_FORMAT_RGBA;
    for (int y = 0; y < height; ++y) {
        const auto* row = source + static_cast<std::ptrdiff_t>(y) * stride;
        PixelImage::Pixel* out = picture.Row(y);
        if (!redFirst) {
            std::memcpy(out, row, static_cast<std::size_t>(width) * 4);
            // Clears the top byte, which holds alpha or padding, so that equal colours compare
            // equal as whole pixels.
            for (int x = 0; x < width; ++x) out[x] &= 0x00FFFFFFu;
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Bytes 12 34 56 (hex) in the buffer become 0x00123456; the fourth byte is not read.
            out[x] = (static_cast<PixelImage::Pixel>(p[0]) << 16) |
                     (static_cast<PixelImage::Pixel>(p[1]) << 8) | p[2];
        }
    }
}

// When the compositor made the buffer: its header's time stamp when that is
// on this clock (Mutter stamps with the monotonic clock), else `arrival`.
PipeWireCast::TimePoint DrawnAt(spa_buffer* buffer, PipeWireCast::TimePoint arrival) {
    const auto* header = static_cast<const spa_meta_header*>(
        spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
    if (header == nullptr || header->pts <= 0) return arrival;
    const PipeWireCast::TimePoint stamped(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::nanoseconds(header->pts)));
    // A stamp from another clock would usually lie in the future or far back. One 5 ms before
    // arrival is used; one a full second old or later than arrival is replaced by the arrival
    // time.
    const bool plausible = stamped <= arrival && arrival - stamped < std::chrono::seconds(1);
    return plausible ? stamped : arrival;
}

// Runs on the loop thread when buffers are waiting, and takes what the newest one brings: a cursor
// position, a picture or both.
void OnProcess(void* data) {
    auto& state = *static_cast<StreamState*>(data);
    // Only the newest buffer matters; older ones go straight back.
    pw_buffer* newest = nullptr;
    while (pw_buffer* next = pw_stream_dequeue_buffer(state.stream.get())) {
        if (newest) pw_stream_queue_buffer(state.stream.get(), newest);
        newest = next;
    }
    if (!newest) return;
    spa_buffer* buffer = newest->buffer;
    {
        // Held through the whole copy, so a reader gets a complete picture and not half of the
        // next one.
        std::lock_guard lock(state.owner->mutex);
        const auto now = std::chrono::steady_clock::now();
        ++state.buffers;
        auto* cursor = static_cast<spa_meta_cursor*>(
            spa_buffer_find_meta_data(buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        // A buffer without valid cursor data leaves the last known position standing.
        if (cursor && spa_meta_cursor_is_valid(cursor)) {
            state.cursor = PipeWireCast::CursorSeen{{cursor->position.x, cursor->position.y}, now};
        }
        const spa_data& plane = buffer->datas[0];
        // A buffer sent only for a cursor move has an empty chunk. It still counts as a buffer and
        // updates lastBuffer, but leaves the picture alone.
        const bool hasPicture = state.formatKnown && plane.data != nullptr && plane.chunk &&
                                plane.chunk->size > 0 &&
                                (plane.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) == 0;
        if (hasPicture) {
            // Without a stride the rows are taken as tightly packed: width 1920 gives 7680 bytes.
            const int stride = plane.chunk->stride > 0
                                   ? plane.chunk->stride
                                   : static_cast<int>(state.format.size.width) * 4;
            const auto* first = static_cast<const std::uint8_t*>(plane.data) + plane.chunk->offset;
            // The copy is made only if offset and rows fit the mapped size. For 1920 x 1080 with
            // stride 7680 that is 8294400 bytes after the offset.
            const std::size_t needed = static_cast<std::size_t>(stride) * state.format.size.height;
            if (plane.chunk->offset + needed <= plane.maxsize) {
                CopyRows(state.format, first, stride, state.picture);
                ++state.pictures;
                state.lastPictureDrawn = DrawnAt(buffer, now);
            }
        }
        state.lastBuffer = now;
    }
    state.owner->arrived.notify_all();
    // Goes back only after the copy, since the compositor may overwrite the memory as soon as the
    // buffer is queued.
    pw_stream_queue_buffer(state.stream.get(), newest);
}

// Zeroed first, so the events not set here have null callbacks, which PipeWire skips.
constexpr pw_stream_events MakeStreamEvents() {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.param_changed = OnParamChanged;
    events.process = OnProcess;
    return events;
}
// The stream keeps a pointer to this table, so it has to outlive every stream.
const pw_stream_events kStreamEvents = MakeStreamEvents();

// Starts one stream on a node. True means the connection is under way; the format and the pictures
// come later through the callbacks.
bool ConnectStream(pw_core* core, StreamState& state, std::uint32_t node) {
    pw_properties* properties = pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                                  "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr);
    state.stream.reset(pw_stream_new(core, "Daubwise screen", properties));
    if (!state.stream) return false;
    pw_stream_add_listener(state.stream.get(), &state.listener, &kStreamEvents, &state);

    std::array<std::uint8_t, 1024> buffer{};
    spa_pod_builder builder =
        SPA_POD_BUILDER_INIT(buffer.data(), static_cast<uint32_t>(buffer.size()));
    spa_rectangle sizeDefault{1280, 1024};
    spa_rectangle sizeMin{1, 1};
    spa_rectangle sizeMax{16384, 16384};
    // The first format in the choice is the default and the rest are the alternatives, hence five
    // entries for four formats.
    const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
        SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                               SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&sizeDefault, &sizeMin, &sizeMax)));
    // MAP_BUFFERS has PipeWire map file-descriptor memory as well, so that OnProcess can read
    // plane.data directly.
    const auto flags =
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
    return pw_stream_connect(state.stream.get(), PW_DIRECTION_INPUT, node, flags, &format, 1) == 0;
}

// Holds PipeWire's thread-loop lock for as long as it lives.
class LoopLock {
public:
    explicit LoopLock(pw_thread_loop* loop) : loop_(loop) { pw_thread_loop_lock(loop_); }
    ~LoopLock() { pw_thread_loop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pw_thread_loop* loop_;
};

}  // namespace

std::unique_ptr<PipeWireCast> PipeWireCast::Open(UniqueFd remote,
                                                 const std::vector<CastStream>& streams,
                                                 std::string& whyNot) {
    InitPipeWireOnce();
    auto impl = std::make_unique<Impl>();
    impl->loop.reset(pw_thread_loop_new("daubwise-cast", nullptr));
    if (!impl->loop) {
        whyNot = "PipeWire could not start";
        return nullptr;
    }
    impl->context.reset(pw_context_new(pw_thread_loop_get_loop(impl->loop.get()), nullptr, 0));
    if (!impl->context || pw_thread_loop_start(impl->loop.get()) < 0) {
        whyNot = "PipeWire could not start";
        return nullptr;
    }
    // The loop thread is already running, so the calls below need its lock. Declared after `impl`,
    // it is released first on an early return, before the Impl stops the loop.
    LoopLock lock(impl->loop.get());
    // PipeWire takes over the descriptor and closes it itself, so `remote` has to give it up.
    impl->core.reset(remote.IsValid()
                         ? pw_context_connect_fd(impl->context.get(), remote.Release(), nullptr, 0)
                         : pw_context_connect(impl->context.get(), nullptr, 0));
    if (!impl->core) {
        whyNot = "PipeWire is not running: the screen cannot be read";
        return nullptr;
    }
    for (const CastStream& cast : streams) {
        auto state = std::make_unique<StreamState>();
        // Must be set before the stream connects, as the callbacks go through it to the mutex.
        state->owner = impl.get();
        if (!ConnectStream(impl->core.get(), *state, cast.nodeId)) {
            whyNot = "PipeWire gave no screen stream";
            return nullptr;
        }
        impl->streams.push_back(std::move(state));
    }
    return std::unique_ptr<PipeWireCast>(new PipeWireCast(std::move(impl)));
}

PipeWireCast::PipeWireCast(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
PipeWireCast::~PipeWireCast() = default;

bool PipeWireCast::WaitForBufferAfter(std::size_t index, TimePoint after,
                                      std::chrono::milliseconds wait) {
    if (index >= impl_->streams.size()) return false;
    const StreamState& state = *impl_->streams[index];
    std::unique_lock lock(impl_->mutex);
    // The picture itself may be older than `after`: a cursor-only buffer is enough to end the
    // wait.
    return impl_->arrived.wait_for(lock, wait,
                                   [&] { return state.pictures > 0 && state.lastBuffer > after; });
}

// `target` is neither resized nor checked, so it must have room for the copied part at `at`.
bool PipeWireCast::CopyPicture(std::size_t index, const Rect& local, PixelImage& target, Point at) {
    if (index >= impl_->streams.size()) return false;
    const StreamState& state = *impl_->streams[index];
    std::lock_guard lock(impl_->mutex);
    if (state.pictures == 0) return false;
    const PixelImage& picture = state.picture;
    const int left = std::max(local.left, 0);
    const int top = std::max(local.top, 0);
    const int right = std::min(local.right, picture.Width());
    const int bottom = std::min(local.bottom, picture.Height());
    for (int y = top; y < bottom; ++y) {
        const PixelImage::Pixel* row = picture.Row(y);
        // What was clipped on the left or top also shifts the destination: with local.left = -10,
        // column 0 of the picture lands at at.x + 10.
        std::copy(row + left, row + right,
                  target.Row(at.y + y - local.top) + at.x + (left - local.left));
    }
    return true;
}

bool PipeWireCast::WaitForCursorAt(std::size_t index, Point at, std::chrono::milliseconds wait) {
    if (index >= impl_->streams.size()) return false;
    const StreamState& state = *impl_->streams[index];
    std::unique_lock lock(impl_->mutex);
    // Needs an exact match and is true at once if the last known position already fits. A stream
    // without cursor metadata uses up the whole wait.
    return impl_->arrived.wait_for(lock, wait,
                                   [&] { return state.cursor && state.cursor->at == at; });
}

std::optional<PipeWireCast::CursorSeen> PipeWireCast::Cursor(std::size_t index) const {
    if (index >= impl_->streams.size()) return std::nullopt;
    std::lock_guard lock(impl_->mutex);
    return impl_->streams[index]->cursor;
}

std::uint64_t PipeWireCast::Pictures(std::size_t index) const {
    if (index >= impl_->streams.size()) return 0;
    std::lock_guard lock(impl_->mutex);
    return impl_->streams[index]->pictures;
}

PipeWireCast::Arrived PipeWireCast::Latest(std::size_t index) const {
    if (index >= impl_->streams.size()) return {};
    std::lock_guard lock(impl_->mutex);
    const StreamState& state = *impl_->streams[index];
    Arrived arrived{state.buffers, state.lastBuffer, {}};
    const spa_fraction rate = state.format.max_framerate;
    if (state.formatKnown && rate.num > 0) {
        // Rounded up so that the interval is not too short: 60/1 gives (1000000 + 59) / 60 = 16667
        // microseconds. With no known rate it stays zero.
        arrived.frameInterval = std::chrono::microseconds(
            (std::int64_t{1000000} * static_cast<std::int64_t>(rate.denom) + rate.num - 1) /
            static_cast<std::int64_t>(rate.num));
    }
    return arrived;
}

bool PipeWireCast::WaitForPictureDrawnAfter(std::size_t index, TimePoint after,
                                            std::chrono::milliseconds wait) {
    if (index >= impl_->streams.size()) return false;
    const StreamState& state = *impl_->streams[index];
    std::unique_lock lock(impl_->mutex);
    // Stricter than WaitForBufferAfter: lastPictureDrawn moves only with a new picture, so a
    // cursor move does not end this wait.
    return impl_->arrived.wait_for(
        lock, wait, [&] { return state.pictures > 0 && state.lastPictureDrawn > after; });
}

}  // namespace dw::wayland
