// Templates by resource id in one flat table: finding one is an index into
// an array, not a search.
#pragma once

#include <cstdint>
#include <vector>

#include "vision/ext_bitmap.h"

namespace dw {

class TemplateTable {
public:
    // Loads a bitmap resource into the table under its id; an id without a
    // resource holds an empty template, which never matches.
    void Load(int resourceId);

    // The template of an id; an empty one for an id that was never loaded.
    const CExtBitmap& Get(int resourceId) const {
        const auto id = static_cast<std::size_t>(resourceId);
        if (resourceId < 0 || id >= slots_.size() || slots_[id] < 0) return empty_;
        return bitmaps_[static_cast<std::size_t>(slots_[id])];
    }

private:
    std::vector<std::int32_t> slots_;  // by id: the index in bitmaps_, -1 for none
    std::vector<CExtBitmap> bitmaps_;
    CExtBitmap empty_;
};

}  // namespace dw
