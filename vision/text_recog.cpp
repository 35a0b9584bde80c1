#include "vision/text_recog.h"

#include <cstdint>

namespace dw {

int ParseNumber(std::string_view text) {
    // Unsigned arithmetic: an overlong run of digits wraps instead of being
    // undefined behaviour.
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (text.starts_with('-')) value = 0u - value;
    return static_cast<int>(value);
}

}  // namespace dw
