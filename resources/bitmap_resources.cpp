/*
 * Finds the bytes of a compiled-in bitmap by binary search over the generated table, which works
 * only while that table stays sorted by id.
 */
#include "resources/bitmap_resources.h"

#include <algorithm>

#include "resources/bitmap_table.h"

namespace dw {

std::span<const std::uint8_t> FindBitmapResource(int id) {
    const std::span<const BitmapResource> table = BitmapTable();
    const auto it =
        std::lower_bound(table.begin(), table.end(), id,
                         [](const BitmapResource& r, int wanted) { return r.id < wanted; });
    // The search stops at the first id not below the wanted one: with ids 3 and 7, asking for 5
    // lands on 7, so equality must be checked too.
    return it != table.end() && it->id == id ? it->bytes : std::span<const std::uint8_t>();
}

std::vector<int> BitmapResourceIds() {
    std::vector<int> ids;
    for (const BitmapResource& resource : BitmapTable()) ids.push_back(resource.id);
    return ids;
}

}  // namespace dw
