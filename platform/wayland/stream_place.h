// Where a screen-cast stream's monitor lies on the desktop: the "position"
// and "size" properties that both the portal and Mutter give a stream.
#pragma once

#include <gio/gio.h>

#include "platform/geometry.h"

namespace dw::wayland {

inline Rect StreamPlace(GVariant* properties) {
    gint32 x = 0;
    gint32 y = 0;
    gint32 width = 0;
    gint32 height = 0;
    g_variant_lookup(properties, "position", "(ii)", &x, &y);
    g_variant_lookup(properties, "size", "(ii)", &width, &height);
    return {x, y, x + width, y + height};
}

}  // namespace dw::wayland
