// Figures as ratios measured in one run: each figure is the time of one
// benchmark against the time of a reference benchmark of the same program
// (a memcpy of the same bytes, the OpenCV way of doing the same search), so
// it holds on any machine and under any load that hits both alike.
#pragma once

#include <string>
#include <vector>

namespace dw::bench {

struct Ratio {
    std::string figure;     // what is compared, printed as it stands
    std::string measured;   // benchmark name, as Google Benchmark prints it
    std::string reference;  // benchmark name of the reference
    double goal = 0;        // the ratio to stay at or below; 0 for none
    // Wall time, for work done partly by another process (the X server);
    // otherwise the time this thread spent on the CPU, which a loaded
    // machine disturbs less.
    bool wallTime = false;
};

// Runs the registered benchmarks (five repetitions each unless the command
// line says otherwise), then prints every ratio whose two benchmarks ran,
// from the fastest repetition of each. Returns the process's exit code.
int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace dw::bench
