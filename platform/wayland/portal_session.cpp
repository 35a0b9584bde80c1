/*
 * Opens a screen-sharing and input session through the desktop portal on the session bus.
 * OpenPortalSession makes four requests in a fixed order, CreateSession, SelectDevices,
 * SelectSources and Start, each through CallAndWait, which blocks until the portal's Response
 * signal or a timeout. Right after the first one a PortalSession takes over the connection and the
 * session handle, so that a later failure closes the session by destroying it. Once started, it
 * hands out the PipeWire descriptor and sends pointer and key events, each as a blocking call.
 */
#include "platform/wayland/portal_session.h"

#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/wayland/gio_handles.h"
#include "platform/wayland/stream_place.h"

namespace dw::wayland {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";

// Portal flags and modes.
constexpr guint32 kDeviceKeyboard = 1;
constexpr guint32 kDevicePointer = 2;
constexpr guint32 kSourceMonitor = 1;
constexpr guint32 kCursorHidden = 1;
constexpr guint32 kCursorMetadata = 4;
constexpr guint32 kPersistUntilRevoked = 2;
constexpr guint32 kResponseCancelled = 1;

constexpr const char* kRefused =
    "Screen sharing was not allowed: allow Daubwise to share the screen and use the pointer";

// Gives tokens such as daubwise4242_1 for process 4242. The atomic counter keeps them distinct
// between threads, and the characters are all allowed in an object path.
std::string NewToken() {
    static std::atomic<unsigned> counter{0};
    return "daubwise" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

// The portal's request object path for a handle token of this connection.
std::string RequestPath(GDBusConnection* connection, const std::string& token) {
    // The portal builds the path from the caller's bus name: ":1.42" becomes "1_42", so the token
    // above gives /org/freedesktop/portal/desktop/request/1_42/daubwise4242_1.
    std::string sender = g_dbus_connection_get_unique_name(connection);
    if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
    std::replace(sender.begin(), sender.end(), '.', '_');
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// Filled by OnResponse. The code starts at a value other than 0, as 0 stands for success.
struct Response {
    bool arrived = false;
    guint32 code = 2;
    VariantPtr results;
};

// Runs inside CallAndWait's own loop on the calling thread, so `response` needs no lock.
void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                GVariant* parameters, gpointer data) {
    auto& response = *static_cast<Response*>(data);
    GVariant* results = nullptr;
    // The @ format hands over a new reference to the dictionary, which `results` then owns.
    g_variant_get(parameters, "(u@a{sv})", &response.code, &results);
    response.results.reset(results);
    response.arrived = true;
}

gboolean OnTimeout(gpointer data) {
    *static_cast<bool*>(data) = true;
    return G_SOURCE_REMOVE;
}

// Calls a portal method that answers through a Request object and waits for
// its Response. `options` must hold `token` as handle_token.
std::optional<Response> CallAndWait(GDBusConnection* connection, const char* interface,
                                    const char* method, GVariant* parameters,
                                    const std::string& token, std::chrono::seconds wait,
                                    std::string& whyNot) {
    // A context of its own lets this thread wait for the signal without running unrelated
    // callbacks of the default context.
    MainContextPtr context(g_main_context_new());
    Response response;
    g_main_context_push_thread_default(context.get());
    // GDBus delivers a signal to the context that was thread-default at subscription, hence the
    // push and pop around it. Subscribing before the call means that even an immediate Response is
    // caught.
    const guint subscription = g_dbus_connection_signal_subscribe(
        connection, kPortalName, "org.freedesktop.portal.Request", "Response",
        RequestPath(connection, token).c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnResponse,
        &response, nullptr);
    g_main_context_pop_thread_default(context.get());

    ErrorSlot error;
    // This reply only says that the portal took the request; the user's answer comes with the
    // signal. The call also consumes the floating `parameters`.
    VariantPtr reply(g_dbus_connection_call_sync(connection, kPortalName, kPortalPath, interface,
                                                 method, parameters, nullptr,
                                                 G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.Out()));
    if (reply) {
        bool timedOut = false;
        // The clock starts once the request is accepted. It makes the blocking loop below end even
        // if nobody answers the dialog.
        GSource* timeout = g_timeout_source_new_seconds(static_cast<guint>(wait.count()));
        g_source_set_callback(timeout, OnTimeout, &timedOut, nullptr);
        g_source_attach(timeout, context.get());
        while (!response.arrived && !timedOut) g_main_context_iteration(context.get(), TRUE);
        // The source holds a pointer to `timedOut`, so it is removed before that variable goes out
        // of scope. Destroying it after it has fired does no harm.
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }
    g_dbus_connection_signal_unsubscribe(connection, subscription);
    // Dispatch what the unsubscription left queued before the context goes.
    while (g_main_context_iteration(context.get(), FALSE)) {
    }
    if (!reply) {
        whyNot = "The desktop portal did not answer (" + error.Text() + ")";
        return std::nullopt;
    }
    // No answer in time is reported in the same words as a refusal.
    if (!response.arrived) {
        whyNot = kRefused;
        return std::nullopt;
    }
    if (response.code != 0) {
        whyNot = response.code == kResponseCancelled
                     ? kRefused
                     : "The desktop portal could not share the screen";
        return std::nullopt;
    }
    return response;
}

// Reads one number from a portal interface. Empty when the interface or property is missing or is
// not a uint32, which the caller takes as the feature not being there.
std::optional<guint32> PortalProperty(GDBusConnection* connection, const char* interface,
                                      const char* name) {
    VariantPtr reply(g_dbus_connection_call_sync(
        connection, kPortalName, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", interface, name), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1,
        nullptr, nullptr));
    if (!reply) return std::nullopt;
    GVariant* inner = nullptr;
    g_variant_get(reply.get(), "(v)", &inner);
    VariantPtr value(inner);
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE_UINT32)) return std::nullopt;
    return g_variant_get_uint32(value.get());
}

// A missing or differently typed "streams" entry gives an empty list, which OpenPortalSession
// reports as no shared screen.
std::vector<CastStream> ReadStreams(GVariant* results) {
    std::vector<CastStream> streams;
    VariantPtr list(g_variant_lookup_value(results, "streams", G_VARIANT_TYPE("a(ua{sv})")));
    if (!list) return streams;
    GVariantIter iter;
    g_variant_iter_init(&iter, list.get());
    guint32 node = 0;
    GVariant* properties = nullptr;
    while (g_variant_iter_next(&iter, "(u@a{sv})", &node, &properties)) {
        // Each step of the iteration hands over a new reference, so it is owned here and released
        // once a round.
        VariantPtr owned(properties);
        CastStream stream;
        stream.nodeId = node;
        stream.rect = StreamPlace(owned.get());
        streams.push_back(stream);
    }
    return streams;
}

}  // namespace

// One portal session. Streams() is empty until Started is called, and an index into it is what
// PointerMotionAbsolute expects.
class PortalSession final : public DesktopSession {
public:
    // Owns the session from its creation, so that the portal closes it
    // whatever step fails after.
    PortalSession(DBusConnectionPtr connection, std::string handle)
        : connection_(std::move(connection)), handle_(std::move(handle)) {}

    void Started(std::vector<CastStream> streams, bool cursorAsMetadata) {
        streams_ = std::move(streams);
        cursorAsMetadata_ = cursorAsMetadata;
    }

    // Closes the session and waits for the reply, whose outcome is ignored. The members are
    // destroyed after this body, so connection and handle are still there for the call.
    ~PortalSession() override {
        VariantPtr reply(g_dbus_connection_call_sync(
            connection_.get(), kPortalName, handle_.c_str(), "org.freedesktop.portal.Session",
            "Close", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
    }

    const std::vector<CastStream>& Streams() const override { return streams_; }
    bool CursorAsMetadata() const override { return cursorAsMetadata_; }

    // Asks the portal for a PipeWire connection limited to this session. The null in the arguments
    // stands for an empty options dictionary.
    UniqueFd OpenPipeWire() override {
        GUnixFDList* fds = nullptr;
        VariantPtr reply(g_dbus_connection_call_with_unix_fd_list_sync(
            connection_.get(), kPortalName, kPortalPath, kScreenCast, "OpenPipeWireRemote",
            g_variant_new("(oa{sv})", handle_.c_str(), nullptr), G_VARIANT_TYPE("(h)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &fds, nullptr, nullptr));
        UnixFdListPtr list(fds);
        if (!reply || !list) return {};
        // The reply carries a position in the descriptor list, not a descriptor: 0 means the first
        // one sent along.
        gint32 index = -1;
        g_variant_get(reply.get(), "(h)", &index);
        // The list returns a duplicate and closes its own copy when freed, so the caller owns this
        // one alone.
        return UniqueFd(g_unix_fd_list_get(list.get(), index, nullptr));
    }

    // The portal knows a stream by its node id, so the index is translated here; x and y are
    // passed on unchanged.
    bool PointerMotionAbsolute(std::size_t stream, double x, double y) override {
        if (stream >= streams_.size()) return false;
        return Notify(
            "NotifyPointerMotionAbsolute",
            g_variant_new("(oa{sv}udd)", handle_.c_str(), nullptr, streams_[stream].nodeId, x, y));
    }
    // Takes evdev codes: the left button, 272, pressed sends 272 and 1, released 272 and 0.
    bool PointerButton(int evdevButton, bool down) override {
        return Notify("NotifyPointerButton", g_variant_new("(oa{sv}iu)", handle_.c_str(), nullptr,
                                                           evdevButton, down ? 1u : 0u));
    }
    bool KeyboardKeycode(int evdevKey, bool down) override {
        return Notify("NotifyKeyboardKeycode", g_variant_new("(oa{sv}iu)", handle_.c_str(), nullptr,
                                                             evdevKey, down ? 1u : 0u));
    }

private:
    // Waited for, so that events reach the compositor in the order sent and
    // before whatever is read next.
    bool Notify(const char* method, GVariant* parameters) {
        // True means the portal accepted the event, not that a window has acted on it.
        VariantPtr reply(g_dbus_connection_call_sync(connection_.get(), kPortalName, kPortalPath,
                                                     kRemoteDesktop, method, parameters, nullptr,
                                                     G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
        return reply != nullptr;
    }

    DBusConnectionPtr connection_;
    std::string handle_;
    std::vector<CastStream> streams_;
    bool cursorAsMetadata_ = false;
};

std::unique_ptr<DesktopSession> OpenPortalSession(const PortalRequest& request,
                                                  std::string& restoreToken, std::string& whyNot) {
    // Cleared before anything can fail, so it must not be the same string as the one inside
    // `request`. It is filled after Start, ahead of the last two checks, and can therefore hold a
    // token even when null is returned.
    restoreToken.clear();
    ErrorSlot error;
    DBusConnectionPtr connection(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.Out()));
    if (!connection) {
        whyNot = "No session bus for the desktop portal (" + error.Text() + ")";
        return nullptr;
    }
    GDBusConnection* bus = connection.get();
    // Asking for both properties first finds a portal without these interfaces before any session
    // is made or dialog shown.
    const auto remoteVersion = PortalProperty(bus, kRemoteDesktop, "version");
    const auto cursorModes = PortalProperty(bus, kScreenCast, "AvailableCursorModes");
    if (!remoteVersion || !cursorModes) {
        whyNot = "The desktop portal offers no remote desktop: Daubwise cannot click the game";
        return nullptr;
    }

    // The same token goes into the options and to CallAndWait, which works out the signal's path
    // from it. Were they different, the answer would go unheard until the timeout.
    std::string token = NewToken();
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    // Names the session object, not the request, so it needs a token of its own.
    const std::string sessionToken = NewToken();
    g_variant_builder_add(&options, "{sv}", "session_handle_token",
                          g_variant_new_string(sessionToken.c_str()));
    auto created =
        CallAndWait(bus, kRemoteDesktop, "CreateSession", g_variant_new("(a{sv})", &options), token,
                    request.answerWait, whyNot);
    if (!created) return nullptr;
    const gchar* handleText = nullptr;
    // "&s" lends a pointer into the results, without a copy; it is copied into `handle` below.
    if (!g_variant_lookup(created->results.get(), "session_handle", "&s", &handleText)) {
        whyNot = "The desktop portal made no session";
        return nullptr;
    }
    const std::string handle = handleText;
    // The connection moves into the session, but `bus` still points to it and stays valid while
    // the session lives. From here on, each early return closes the portal session through the
    // destructor.
    auto session = std::make_unique<PortalSession>(std::move(connection), handle);

    token = NewToken();
    // The previous call used up the builder, so it is set up afresh for every request.
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "types",
                          g_variant_new_uint32(kDeviceKeyboard | kDevicePointer));
    // The persistence options came with version 2 of the interface, so an older portal is not sent
    // them. An empty restore token is left out and the user is asked as if for the first time.
    if (*remoteVersion >= 2) {
        g_variant_builder_add(&options, "{sv}", "persist_mode",
                              g_variant_new_uint32(kPersistUntilRevoked));
        if (!request.restoreToken.empty()) {
            g_variant_builder_add(&options, "{sv}", "restore_token",
                                  g_variant_new_string(request.restoreToken.c_str()));
        }
    }
    if (!CallAndWait(bus, kRemoteDesktop, "SelectDevices",
                     g_variant_new("(oa{sv})", handle.c_str(), &options), token, request.answerWait,
                     whyNot)) {
        return nullptr;
    }

    // The property is a bit mask: 7 & 4 is not zero and selects metadata, 3 & 4 is zero and
    // selects the hidden cursor. Either way the cursor is not painted into the picture.
    const bool metadata = (*cursorModes & kCursorMetadata) != 0;
    token = NewToken();
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "types", g_variant_new_uint32(kSourceMonitor));
    g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
    g_variant_builder_add(&options, "{sv}", "cursor_mode",
                          g_variant_new_uint32(metadata ? kCursorMetadata : kCursorHidden));
    // Goes to the ScreenCast interface but with the same session handle, which ties the streams to
    // the pointer control. It has to come before Start.
    if (!CallAndWait(bus, kScreenCast, "SelectSources",
                     g_variant_new("(oa{sv})", handle.c_str(), &options), token, request.answerWait,
                     whyNot)) {
        return nullptr;
    }

    token = NewToken();
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    // This is the request that may show the dialog, so answerWait must leave a person enough time
    // to reply.
    auto started = CallAndWait(bus, kRemoteDesktop, "Start",
                               g_variant_new("(osa{sv})", handle.c_str(), "", &options), token,
                               request.answerWait, whyNot);
    if (!started) return nullptr;
    // Stays 0 when the portal names no devices, which then counts as no pointer.
    guint32 devices = 0;
    g_variant_lookup(started->results.get(), "devices", "u", &devices);
    std::vector<CastStream> streams = ReadStreams(started->results.get());
    const gchar* restore = nullptr;
    // The caller can pass this token in its next request, to be let in without a new dialog where
    // the portal allows it.
    if (g_variant_lookup(started->results.get(), "restore_token", "&s", &restore)) {
        restoreToken = restore;
    }
    session->Started(std::move(streams), metadata);
    if (session->Streams().empty()) {
        whyNot = "The desktop portal shares no screen";
        return nullptr;
    }
    // Only the pointer is required: a grant of 2 or 3 passes, keyboard alone (1) fails. Without
    // the keyboard the session still opens.
    if ((devices & kDevicePointer) == 0) {
        whyNot = "Pointer control was not allowed: Daubwise cannot click the game";
        return nullptr;
    }
    return session;
}

}  // namespace dw::wayland
