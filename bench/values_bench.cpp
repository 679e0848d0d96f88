// Walking, writing and reading a value take time in proportion to its bits.

#include "bench/ratios.h"
#include "nivra_port_info.h"

#include <memory>
#include <string>

namespace {

constexpr int FEW_BITS = 100'000;
constexpr int MANY_BITS = 1'000'000;
// Linear work gives a growth of about 10 and quadratic work 100, so 30 leaves room for cache
// effects and still exposes the latter.
constexpr double MOST_GROWTH = 30;

/// A port whose value is one flat array, as wide as the benchmark's argument.
std::unique_ptr<NIVRA_PORT> wide_port(const benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    auto* const value = new NIVRA_AGGREGATE_VALUE();
    for (int i = 0; i < width; ++i)
        value->container().push_back(new NIVRA_SGATE_VALUE());
    // The bounds must span as many elements as the value holds: 100,000 bits run from 99,999 down
    // to 0.
    auto* const type =
        new NIVRA_ARRAY_CONSTRAINT(width - 1, 0, false, new NIVRA_LOGIC_CONSTRAINT(4), true);
    return std::make_unique<NIVRA_PORT>("data", NIVRA_PORT_INPUT, type, false, value);
}

void walking(benchmark::State& state) {
    const auto port = wide_port(state);
    NIVRA_CLEAR_VALUE_FLAGS clear(1);
    NIVRA_VALUE_OP_VISITOR visitor(port->name(), port->constraint());
    // The visitor is given the address of `clear`, which is declared first and so outlives it.
    visitor.ops() = {&clear};
    for (auto _ : state)
        visitor.visit(*port->value());
}

void writing(benchmark::State& state) {
    const auto port = wide_port(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(HOST::write_image(*port));
}

void reading(benchmark::State& state) {
    // The port is a temporary that is gone after this line; the loop needs only the image.
    const std::string image = HOST::write_image(*wide_port(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(HOST::read_image<NIVRA_PORT>(image));
}

// The library appends the argument to the name, as in "walking/100000", and main rebuilds such
// names. The unit affects only the printed table, since RATIOS computes in seconds.
void both_widths(benchmark::internal::Benchmark* run) {
    run->Arg(FEW_BITS)->Arg(MANY_BITS)->Unit(benchmark::kMillisecond);
}

BENCHMARK(walking)->Apply(both_widths);
BENCHMARK(writing)->Apply(both_widths);
BENCHMARK(reading)->Apply(both_widths);

} // namespace

int main(int argc, char** argv) {
    const RATIOS ratios(argc, argv);
    // The type must be std::string: adding '/' to a const char* would move the pointer instead of
    // appending.
    for (const std::string name : {"walking", "writing", "reading"})
        RATIOS::print(name + " ten times the bits",
                      ratios.of(name + '/' + std::to_string(MANY_BITS),
                                name + '/' + std::to_string(FEW_BITS)),
                      MOST_GROWTH);
}
