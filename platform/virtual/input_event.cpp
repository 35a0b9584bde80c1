/*
 * Pairs the program's button presses with their releases, holding at most one pending press for
 * each button.
 */
#include "platform/virtual/input_event.h"

#include <optional>

namespace dw {

std::vector<RecordedClick> ClicksIn(const std::vector<InputEvent>& events) {
    std::vector<RecordedClick> clicks;
    std::optional<RecordedClick> pressed[2];
    for (const InputEvent& event : events) {
        if (event.kind != InputEvent::Kind::Button || event.source != InputSource::Program) {
            continue;
        }
        std::optional<RecordedClick>& slot = pressed[event.button == MouseButton::Left ? 0 : 1];
        if (event.down) {
            // A press without a release is overwritten: down, down, up gives one click, at the
            // second place.
            slot = RecordedClick{event.cursor, event.button, event.target};
        } else if (slot) {
            clicks.push_back(*slot);
            slot.reset();
        }
    }
    return clicks;
}

}  // namespace dw
