#include "platform/virtual/input_event.h"

#include <optional>

namespace dw {

std::vector<Click> ClicksIn(const std::vector<InputEvent>& events) {
    std::vector<Click> clicks;
    std::optional<Click> pressed[2];
    for (const InputEvent& event : events) {
        if (event.kind != InputEvent::Kind::Button || event.source != InputSource::Program) {
            continue;
        }
        std::optional<Click>& slot = pressed[event.button == MouseButton::Left ? 0 : 1];
        if (event.down) {
            slot = Click{event.cursor, event.button, event.target};
        } else if (slot) {
            clicks.push_back(*slot);
            slot.reset();
        }
    }
    return clicks;
}

}  // namespace dw
