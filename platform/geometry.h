// Plain geometry and colour types shared by every layer of Daubwise.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace dw {

// A colour as the game logic writes it: 0x00BBGGRR, red in the lowest byte.
using Colour = std::uint32_t;

constexpr Colour MakeColour(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle with exclusive right and bottom edges, like a window rectangle:
// {0, 0, 10, 10} covers the pixels 0..9 in both directions.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part two rectangles share; empty (IsEmpty) when they do not overlap.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The smallest rectangle holding both.
constexpr Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Whether every pixel of `inner` lies in `outer`.
constexpr bool Encloses(const Rect& outer, const Rect& inner) {
    return Intersect(inner, outer) == inner;
}

// The parts of `a` that `hole` leaves free: up to four rectangles (above,
// below, left and right of the hole) in `parts`; returns how many.
constexpr int Difference(const Rect& a, const Rect& hole, std::array<Rect, 4>& parts) {
    if (a.IsEmpty()) return 0;
    const Rect overlap = Intersect(a, hole);
    if (overlap.IsEmpty()) {
        parts[0] = a;
        return 1;
    }
    int count = 0;
    for (const Rect& part : {Rect{a.left, a.top, a.right, overlap.top},
                             Rect{a.left, overlap.bottom, a.right, a.bottom},
                             Rect{a.left, overlap.top, overlap.left, overlap.bottom},
                             Rect{overlap.right, overlap.top, a.right, overlap.bottom}}) {
        if (!part.IsEmpty()) parts[static_cast<std::size_t>(count++)] = part;
    }
    return count;
}

// Takes `hole` out of a set of rectangles: each is replaced by the parts of
// it that the hole leaves free.
inline void SubtractFromAll(std::vector<Rect>& pieces, const Rect& hole) {
    const std::size_t before = pieces.size();
    for (std::size_t i = 0; i < before; ++i) {
        std::array<Rect, 4> parts;
        const int count = Difference(pieces[i], hole, parts);
        pieces.insert(pieces.end(), parts.begin(), parts.begin() + count);
    }
    pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(before));
}

// Readable values where a test reports a mismatch.
inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.width << 'x' << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << '[' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

}  // namespace dw
