// Probe pixels of a numbered set of templates that are tried in turn at one
// point (the numbers of a card cell): the few positions where the templates
// differ most. The frame's pixels there rule out most of the set before any
// template is compared whole.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "vision/ext_bitmap.h"

namespace dw {

// Members 0 to 127 of a set, as bits.
class NumberMask {
public:
    void Set(int n) { words_[Word(n)] |= Bit(n); }
    bool Test(int n) const { return (words_[Word(n)] & Bit(n)) != 0; }
    bool IsEmpty() const { return (words_[0] | words_[1]) == 0; }
    // The smallest member from `from` on; -1 when there is none.
    int Next(int from) const {
        for (int n = from; n < 128;) {
            const std::uint64_t rest = words_[Word(n)] >> (n % 64);
            if (rest != 0) return n + std::countr_zero(rest);
            n = (n / 64 + 1) * 64;
        }
        return -1;
    }
    NumberMask& operator&=(const NumberMask& other) {
        words_[0] &= other.words_[0];
        words_[1] &= other.words_[1];
        return *this;
    }
    NumberMask& operator|=(const NumberMask& other) {
        words_[0] |= other.words_[0];
        words_[1] |= other.words_[1];
        return *this;
    }

private:
    static std::size_t Word(int n) { return static_cast<std::size_t>(n) / 64; }
    static std::uint64_t Bit(int n) { return std::uint64_t{1} << (n % 64); }
    std::array<std::uint64_t, 2> words_{};
};

class TemplateProbes {
public:
    TemplateProbes() = default;
    // The set's templates in their order (at most 128), compared as
    // CExtBitmap::MatchesAt compares them with this key and tolerance.
    TemplateProbes(const std::vector<const CExtBitmap*>& set, Colour key, double tolerance);

    // The members of the set that may match with their top-left pixel at
    // `at` of the frame. A member is left out only when one of its own
    // compared pixels lies beyond the tolerance of the frame's pixel there,
    // or when it has no pixel to compare: then MatchesAt would say no.
    NumberMask Candidates(const CExtBitmap& frame, Point at) const;

private:
    struct Probe {
        Point offset;
        NumberMask free;  // members that do not compare this pixel
        std::vector<std::pair<Colour, NumberMask>> colours;  // the others, by colour
    };

    std::vector<Probe> probes_;
    NumberMask members_;  // members that can match at all
    int limit_ = 0;       // the tolerance squared, rounded down
};

}  // namespace dw
