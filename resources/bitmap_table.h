// The generated table behind bitmap_resources.h.
#pragma once

#include <cstdint>
#include <span>

namespace dw {

struct BitmapResource {
    int id;
    std::span<const std::uint8_t> bytes;
};

// Sorted by id, each id once.
std::span<const BitmapResource> BitmapTable();

}  // namespace dw
