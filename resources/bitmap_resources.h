// The program's bitmap resources: BMP files compiled into the program and
// found by their numeric id.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dw {

// The bytes of the BMP file with this id; empty when there is no such id.
std::span<const std::uint8_t> FindBitmapResource(int id);

// Every id there is, ascending.
std::vector<int> BitmapResourceIds();

}  // namespace dw
