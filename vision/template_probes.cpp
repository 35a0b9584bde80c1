#include "vision/template_probes.h"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {

// At most this many probes; fewer when they already tell every pair apart.
constexpr int kProbeCount = 12;
constexpr int kLargestSquaredDistance = 3 * 255 * 255;
// Marks a pixel a member does not compare (its key, or outside it).
constexpr Colour kFree = 0xFF000000u;

int SquaredDistance(Colour a, Colour b) {
    const int dr = RedOf(a) - RedOf(b);
    const int dg = GreenOf(a) - GreenOf(b);
    const int db = BlueOf(a) - BlueOf(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

TemplateProbes::TemplateProbes(const std::vector<const CExtBitmap*>& set, Colour key,
                               double tolerance) {
    const int count = static_cast<int>(std::min<std::size_t>(set.size(), 128));
    if (tolerance < 0 || count == 0) return;
    const double squared = tolerance * tolerance;
    limit_ = squared >= kLargestSquaredDistance ? kLargestSquaredDistance
                                                : static_cast<int>(std::floor(squared));

    // What each member compares at each position of the set's common box.
    int width = 0;
    int height = 0;
    for (int n = 0; n < count; ++n) {
        width = std::max(width, set[static_cast<std::size_t>(n)]->GetSize().width);
        height = std::max(height, set[static_cast<std::size_t>(n)]->GetSize().height);
    }
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Colour> compared(static_cast<std::size_t>(count) * cells, kFree);
    std::vector<int> members;
    for (int n = 0; n < count; ++n) {
        const CExtBitmap& t = *set[static_cast<std::size_t>(n)];
        bool any = false;
        for (int y = 0; y < t.GetSize().height; ++y) {
            for (int x = 0; x < t.GetSize().width; ++x) {
                const Colour c = t.PixelAt(x, y);
                if (c == key) continue;
                compared[static_cast<std::size_t>(n) * cells +
                         static_cast<std::size_t>(y * width + x)] = c;
                any = true;
            }
        }
        // A member with nothing to compare never matches.
        if (any) {
            members_.Set(n);
            members.push_back(n);
        }
    }
    const auto at = [&](int n, std::size_t cell) {
        return compared[static_cast<std::size_t>(n) * cells + cell];
    };

    // Greedy choice: each probe is the position that tells the most pairs
    // apart that no earlier probe told apart. A pair (m, n) is told apart
    // when n compares the pixel and m, in the frame, shows there a colour
    // too far from n's: its own, or the background where it draws nothing.
    std::vector<char> apart(static_cast<std::size_t>(count * count), 0);
    const auto tellsApart = [&](int m, int n, std::size_t cell) {
        const Colour mine = at(m, cell);
        const Colour other = at(n, cell);
        return other != kFree && (mine == kFree || SquaredDistance(mine, other) > 4 * limit_);
    };
    for (int round = 0; round < kProbeCount; ++round) {
        std::size_t best = 0;
        int bestGain = 0;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            int gain = 0;
            for (const int n : members) {
                if (at(n, cell) == kFree) continue;
                for (const int m : members) {
                    if (m != n && !apart[static_cast<std::size_t>(m * count + n)] &&
                        tellsApart(m, n, cell)) {
                        ++gain;
                    }
                }
            }
            if (gain > bestGain) {
                bestGain = gain;
                best = cell;
            }
        }
        if (bestGain == 0) break;
        Probe probe;
        probe.offset = {static_cast<int>(best) % width, static_cast<int>(best) / width};
        for (const int n : members) {
            const Colour c = at(n, best);
            if (c == kFree) {
                probe.free.Set(n);
                continue;
            }
            const auto same = std::find_if(probe.colours.begin(), probe.colours.end(),
                                           [c](const auto& entry) { return entry.first == c; });
            if (same != probe.colours.end()) {
                same->second.Set(n);
            } else {
                NumberMask mask;
                mask.Set(n);
                probe.colours.emplace_back(c, mask);
            }
            for (const int m : members) {
                if (m != n && tellsApart(m, n, best)) {
                    apart[static_cast<std::size_t>(m * count + n)] = 1;
                }
            }
        }
        probes_.push_back(std::move(probe));
    }
}

NumberMask TemplateProbes::Candidates(const CExtBitmap& frame, Point at) const {
    NumberMask candidates = members_;
    for (const Probe& probe : probes_) {
        const Colour seen = frame.PixelAt(at.x + probe.offset.x, at.y + probe.offset.y);
        NumberMask allowed = probe.free;
        for (const auto& [colour, mask] : probe.colours) {
            if (SquaredDistance(seen, colour) <= limit_) allowed |= mask;
        }
        candidates &= allowed;
        if (candidates.IsEmpty()) break;
    }
    return candidates;
}

}  // namespace dw
