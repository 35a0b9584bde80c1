/*
 * Runs the registered benchmarks through a reporter that keeps the shortest time per iteration
 * under each benchmark's name, wall and CPU apart. Once the run has ended, the ratios are worked
 * out by looking up both names of a pair in one of the two maps.
 */
#include "bench/ratios/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string_view>

namespace dw::bench {
namespace {

// Prints as the console reporter does and keeps the fastest repetition of
// every benchmark: on a shared machine the fastest run is the one least
// disturbed by others.
class FastestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports mean, median and the like under the same
            // run name; these are not runs and must not compete for the fastest. Zero iterations
            // would divide by zero below.
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const auto iterations = static_cast<double>(run.iterations);
            Keep(wall_, run.run_name.str(), run.real_accumulated_time / iterations);
            // A benchmark that times itself measures the time it means.
            const bool timesItself = run.run_name.time_type == "manual_time";
            Keep(cpu_, run.run_name.str(),
                 (timesItself ? run.real_accumulated_time : run.cpu_accumulated_time) / iterations);
        }
        // The base class gets all the runs, also those skipped above, so the usual table stays
        // complete.
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& Fastest(bool wallTime) const {
        return wallTime ? wall_ : cpu_;
    }

private:
    static void Keep(std::map<std::string, double>& fastest, const std::string& name,
                     double seconds) {
        // emplace leaves an existing entry alone, so times of 4, 3 and 5 end as 3.
        const auto [it, inserted] = fastest.emplace(name, seconds);
        if (!inserted) it->second = std::min(it->second, seconds);
    }

    std::map<std::string, double> wall_;
    std::map<std::string, double> cpu_;
};

}  // namespace

int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::vector<char*> arguments(argv, argv + argc);
    const bool repetitionsGiven = std::any_of(arguments.begin(), arguments.end(), [](char* a) {
        return std::string_view(a).starts_with("--benchmark_repetitions");
    });
    static char fiveRepetitions[] = "--benchmark_repetitions=5";
    // Goes right behind the program name; the caller's argv stays as it was, since only the copy
    // grows.
    if (!repetitionsGiven) arguments.insert(arguments.begin() + 1, fiveRepetitions);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize has taken out the options it knows and lowered the count, so whatever remains
    // besides the program name is an error.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool header = false;
    for (const Ratio& ratio : ratios) {
        const auto& fastest = reporter.Fastest(ratio.wallTime);
        const auto measured = fastest.find(ratio.measured);
        const auto reference = fastest.find(ratio.reference);
        // A benchmark that was filtered out or failed has no entry, and its figure is skipped.
        if (measured == fastest.end() || reference == fastest.end() || reference->second <= 0) {
            continue;
        }
        if (!header) {
            std::printf("\nRatios (fastest of each, same run):\n");
            header = true;
        }
        const double value = measured->second / reference->second;
        std::printf("  %-72s %8.3fx (%s)", ratio.figure.c_str(), value,
                    ratio.wallTime ? "wall" : "cpu");
        // 3 against 2 gives 1.5, which meets a goal of 2. A missed goal is only printed; the exit
        // code stays 0.
        if (ratio.goal > 0) {
            std::printf("   goal <= %gx  %s", ratio.goal, value <= ratio.goal ? "met" : "NOT MET");
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace dw::bench
