/// Times differ from machine to machine, so the benchmarks end with ratios within one run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Runs the registered benchmarks, prints them as usual and remembers their times.
class RATIOS : private benchmark::ConsoleReporter {
public:
    RATIOS(int argc, char** argv) : ConsoleReporter(OO_None) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks(this);
        std::printf("\n");
    }

    /// The time of one iteration of `name` over that of `base`, each the best of its repetitions.
    /// Nothing when a filter left either out.
    std::optional<double> of(const std::string& name, const std::string& base) const {
        if (m_seconds.count(name) == 0 || m_seconds.count(base) == 0)
            return std::nullopt;
        return m_seconds.at(name) / m_seconds.at(base);
    }

    /// Prints a ratio beside the most that it should be; a `limit` of 0 means that it has none.
    static void print(const std::string& label, std::optional<double> ratio, double limit = 0) {
        if (!ratio)
            return;
        std::printf("%-64s %7.2f", label.c_str(), *ratio);
        if (limit > 0)
            std::printf("  (%s %g)", *ratio <= limit ? "at most" : "ABOVE", limit);
        std::printf("\n");
    }

private:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            double& best = m_seconds.try_emplace(run.benchmark_name(), seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    std::map<std::string, double> m_seconds;
};
