// Owners of the GLib objects the D-Bus sessions use: each releases its
// object with GLib's own function when it goes out of scope.
#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

namespace dw::wayland {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GVariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GMainContextUnref {
    void operator()(GMainContext* context) const { g_main_context_unref(context); }
};

using DBusConnectionPtr = std::unique_ptr<GDBusConnection, GObjectUnref>;
using UnixFdListPtr = std::unique_ptr<GUnixFDList, GObjectUnref>;
using VariantPtr = std::unique_ptr<GVariant, GVariantUnref>;
using MainContextPtr = std::unique_ptr<GMainContext, GMainContextUnref>;

// A GError* slot for GLib calls; Text() is the message, empty when none.
class ErrorSlot {
public:
    GError** Out() { return &raw_; }
    ~ErrorSlot() {
        if (raw_) g_error_free(raw_);
    }
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    bool IsSet() const { return raw_ != nullptr; }
    std::string Text() const { return raw_ ? raw_->message : ""; }

private:
    GError* raw_ = nullptr;
};

}  // namespace dw::wayland
