/*
 * Gives each loaded id one bitmap object, which a repeat load refills.
 */
#include "vision/template_table.h"

namespace dw {

void TemplateTable::Load(int resourceId) {
    if (resourceId < 0) return;
    const auto id = static_cast<std::size_t>(resourceId);
    if (id >= slots_.size()) slots_.resize(id + 1, -1);
    if (slots_[id] < 0) {
        slots_[id] = static_cast<std::int32_t>(bitmaps_.size());
        // Growth may move the bitmaps, so references from an earlier Get may dangle.
        bitmaps_.emplace_back();
    }
    bitmaps_[static_cast<std::size_t>(slots_[id])].LoadFromResource(resourceId);
}

}  // namespace dw
