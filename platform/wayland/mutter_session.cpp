/*
 * Opens a remote-desktop session with GNOME's compositor over D-Bus and ties a screen cast of one
 * monitor to it. OpenMutterSession creates both sessions and the stream object, then Start learns
 * the stream's PipeWire node from a signal. From then on input goes out as calls on the
 * remote-desktop session, with the stream's path telling where absolute pointer moves belong. A
 * failed step returns no session and leaves its reason in whyNot.
 */
#include "platform/wayland/mutter_session.h"

#include <chrono>

#include "platform/wayland/gio_handles.h"
#include "platform/wayland/stream_place.h"

namespace dw::wayland {
namespace {

constexpr const char* kScreenCastName = "org.gnome.Mutter.ScreenCast";
constexpr const char* kRemoteDesktopName = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kRemoteSession = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr guint32 kCursorHidden = 0;
constexpr guint32 kCursorMetadata = 2;
// Start passes the bare count to a GLib timer that takes seconds, so the unit here has to stay
// seconds.
constexpr auto kStreamWait = std::chrono::seconds(10);

// Makes a blocking D-Bus call and returns null on failure, writing to why only then. A floating
// parameters variant is consumed by the call, so callers don't free what they build inline. A
// reply that doesn't match replyType counts as a failure, which lets callers unpack a reply
// without checking its type; a null replyType accepts any reply. The -1 selects GLib's default
// timeout.
VariantPtr Call(GDBusConnection* bus, const char* name, const std::string& path,
                const char* interface, const char* method, GVariant* parameters,
                const GVariantType* replyType, std::string* why = nullptr) {
    ErrorSlot error;
    VariantPtr reply(g_dbus_connection_call_sync(bus, name, path.c_str(), interface, method,
                                                 parameters, replyType, G_DBUS_CALL_FLAGS_NONE, -1,
                                                 nullptr, error.Out()));
    if (!reply && why) *why = error.Text();
    return reply;
}

VariantPtr Property(GDBusConnection* bus, const char* name, const std::string& path,
                    const char* interface, const char* property) {
    VariantPtr reply = Call(bus, name, path, "org.freedesktop.DBus.Properties", "Get",
                            g_variant_new("(ss)", interface, property), G_VARIANT_TYPE("(v)"));
    if (!reply) return nullptr;
    GVariant* inner = nullptr;
    // Unpacking "v" hands out a new reference to the inner value, which the returned pointer then
    // owns; it outlives the reply.
    g_variant_get(reply.get(), "(v)", &inner);
    return VariantPtr(inner);
}

// The reply must not be null. "&o" only borrows the text from it, and the returned string is a
// copy, so the path stays valid once the reply is released.
std::string ObjectPath(const VariantPtr& reply) {
    const gchar* path = nullptr;
    g_variant_get(reply.get(), "(&o)", &path);
    return path;
}

// Filled by OnStreamAdded while Start runs its loop. Both happen on the same thread, so no lock is
// needed.
struct StreamAdded {
    bool arrived = false;
    guint32 node = 0;
};

void OnStreamAdded(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                   GVariant* parameters, gpointer data) {
    auto& added = *static_cast<StreamAdded*>(data);
    g_variant_get(parameters, "(u)", &added.node);
    added.arrived = true;
}

gboolean OnTimeout(gpointer data) {
    *static_cast<bool*>(data) = true;
    // One firing is enough: the flag stays set and ends the loop in Start.
    return G_SOURCE_REMOVE;
}

// Holds the bus connection and the two object paths that later calls need. Start has to succeed
// before the session is handed out, since it fills streams_, against which pointer moves are
// checked.
class MutterSession final : public DesktopSession {
public:
    MutterSession(DBusConnectionPtr bus, std::string remotePath, std::string streamPath)
        : bus_(std::move(bus)),
          remotePath_(std::move(remotePath)),
          streamPath_(std::move(streamPath)) {}

    ~MutterSession() override {
        // Also runs when Start got the session going but no stream arrived, so the compositor
        // isn't left with a running session. The connection is still open here, as members are
        // destroyed after this body.
        if (started_)
            Call(bus_.get(), kRemoteDesktopName, remotePath_, kRemoteSession, "Stop", nullptr,
                 nullptr);
    }

    // Starts the session and waits for the stream's PipeWire node.
    bool Start(bool metadata, std::string& whyNot) {
        metadata_ = metadata;
        MainContextPtr context(g_main_context_new());
        StreamAdded added;
        // GLib delivers a signal in the context that was the thread's default when it was
        // subscribed to. A private context lets the loop below receive it without running the
        // application's other sources, and it is needed as default only during the subscription.
        g_main_context_push_thread_default(context.get());
        const guint subscription = g_dbus_connection_signal_subscribe(
            bus_.get(), kScreenCastName, "org.gnome.Mutter.ScreenCast.Stream",
            "PipeWireStreamAdded", streamPath_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
            OnStreamAdded, &added, nullptr);
        g_main_context_pop_thread_default(context.get());
        std::string error;
        // The subscription comes before this call, because the signal may be sent before Start's
        // reply is back and would otherwise be missed.
        started_ = Call(bus_.get(), kRemoteDesktopName, remotePath_, kRemoteSession, "Start",
                        nullptr, nullptr, &error) != nullptr;
        if (started_) {
            bool timedOut = false;
            GSource* timeout = g_timeout_source_new_seconds(kStreamWait.count());
            g_source_set_callback(timeout, OnTimeout, &timedOut, nullptr);
            g_source_attach(timeout, context.get());
            while (!added.arrived && !timedOut) g_main_context_iteration(context.get(), TRUE);
            // If the timer has fired, it has already left the context and this does nothing. The
            // unref then drops the reference held since the timer was created.
            g_source_destroy(timeout);
            g_source_unref(timeout);
        }
        g_dbus_connection_signal_unsubscribe(bus_.get(), subscription);
        // Dispatches what is still queued in the context while the local variables that the
        // callbacks write to exist.
        while (g_main_context_iteration(context.get(), FALSE)) {
        }
        // Checked before the stream, because a session that didn't start has no stream either and
        // the call's own error says more.
        if (!started_) {
            whyNot = "GNOME's remote desktop did not start (" + error + ")";
            return false;
        }
        if (!added.arrived) {
            whyNot = "GNOME's screen cast gave no stream";
            return false;
        }
        CastStream stream;
        stream.nodeId = added.node;
        // Without this property the stream keeps its default rectangle and the session still
        // starts.
        if (VariantPtr parameters = Property(bus_.get(), kScreenCastName, streamPath_,
                                             "org.gnome.Mutter.ScreenCast.Stream", "Parameters"))
            stream.rect = StreamPlace(parameters.get());
        streams_.push_back(stream);
        return true;
    }

    const std::vector<CastStream>& Streams() const override { return streams_; }
    bool CursorAsMetadata() const override { return metadata_; }
    UniqueFd OpenPipeWire() override { return {}; }

    bool PointerMotionAbsolute(std::size_t stream, double x, double y) override {
        // Only one monitor is recorded, so index 0 is the one that passes.
        if (stream >= streams_.size()) return false;
        return Notify("NotifyPointerMotionAbsolute",
                      g_variant_new("(sdd)", streamPath_.c_str(), x, y));
    }
    bool PointerButton(int evdevButton, bool down) override {
        return Notify("NotifyPointerButton", g_variant_new("(ib)", evdevButton, down));
    }
    bool KeyboardKeycode(int evdevKey, bool down) override {
        // The variant is built from variadic arguments, so the type passed has to match "u"
        // exactly.
        return Notify("NotifyKeyboardKeycode",
                      g_variant_new("(ub)", static_cast<guint32>(evdevKey), down));
    }

private:
    // Waits for the compositor's reply, so false covers a refused call as well as a lost
    // connection.
    bool Notify(const char* method, GVariant* parameters) {
        return Call(bus_.get(), kRemoteDesktopName, remotePath_, kRemoteSession, method, parameters,
                    nullptr) != nullptr;
    }

    DBusConnectionPtr bus_;
    std::string remotePath_;
    std::string streamPath_;
    std::vector<CastStream> streams_;
    bool metadata_ = false;
    bool started_ = false;
};

}  // namespace

// The order matters: the remote-desktop session comes first because the cast session is created
// with its id, and the monitor is recorded before the session starts, so that the stream's path is
// known when Start subscribes to its signal.
std::unique_ptr<DesktopSession> OpenMutterSession(std::string& whyNot) {
    ErrorSlot error;
    DBusConnectionPtr bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.Out()));
    if (!bus) {
        whyNot = "No session bus (" + error.Text() + ")";
        return nullptr;
    }
    std::string why;
    VariantPtr remote =
        Call(bus.get(), kRemoteDesktopName, "/org/gnome/Mutter/RemoteDesktop", kRemoteDesktopName,
             "CreateSession", nullptr, G_VARIANT_TYPE("(o)"), &why);
    if (!remote) {
        whyNot = "GNOME's remote desktop is not on the session bus (" + why + ")";
        return nullptr;
    }
    const std::string remotePath = ObjectPath(remote);
    VariantPtr id =
        Property(bus.get(), kRemoteDesktopName, remotePath, kRemoteSession, "SessionId");
    if (!id) {
        whyNot = "GNOME's remote desktop session has no id";
        return nullptr;
    }
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE_VARDICT);
    // This entry links the cast to the remote-desktop session, which is why only the latter is
    // started and stopped.
    g_variant_builder_add(&properties, "{sv}", "remote-desktop-session-id",
                          g_variant_new_string(g_variant_get_string(id.get(), nullptr)));
    VariantPtr cast =
        Call(bus.get(), kScreenCastName, "/org/gnome/Mutter/ScreenCast", kScreenCastName,
             "CreateSession", g_variant_new("(a{sv})", &properties), G_VARIANT_TYPE("(o)"), &why);
    if (!cast) {
        whyNot = "GNOME's screen cast is not on the session bus (" + why + ")";
        return nullptr;
    }
    // The cursor as metadata keeps it out of the picture and tells where it is.
    const bool metadata = true;
    // Passing the builder to g_variant_new ended it, so it has to be initialised again before it
    // takes new entries.
    g_variant_builder_init(&properties, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&properties, "{sv}", "cursor-mode",
                          g_variant_new_uint32(metadata ? kCursorMetadata : kCursorHidden));
    VariantPtr stream = Call(
        bus.get(), kScreenCastName, ObjectPath(cast), "org.gnome.Mutter.ScreenCast.Session",
        "RecordMonitor", g_variant_new("(sa{sv})", "", &properties), G_VARIANT_TYPE("(o)"), &why);
    if (!stream) {
        whyNot = "GNOME's screen cast cannot record the monitor (" + why + ")";
        return nullptr;
    }
    auto session = std::make_unique<MutterSession>(std::move(bus), remotePath, ObjectPath(stream));
    // On failure the session is destroyed on return, which stops it if it had started; Start has
    // already set whyNot.
    if (!session->Start(metadata, whyNot)) return nullptr;
    return session;
}

}  // namespace dw::wayland
