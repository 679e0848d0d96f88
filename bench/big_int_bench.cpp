/// The big integer beside Boost's cpp_int, each writing into a result that it reuses.

#include "nivra_big_int.h"

#include "bench/ratios.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <random>

namespace {

using boost::multiprecision::cpp_int;

constexpr double CASE_LIMIT = 5;
constexpr double MEAN_LIMIT = 1.5;

// add_cases fills this by position, from `a` to `text`, so the order of the members matters;
// `answer` is left to its default.
template <class INTEGER>
struct OPERANDS {
    INTEGER a, b;
    /// Has half the bits of the other two.
    INTEGER half;
    unsigned int half_bits = 0;
    std::string decimal;

    INTEGER result;
    std::string text;
    bool answer = false;
};

/// A random value of exactly `bits` bits.
cpp_int random_value(unsigned int bits) {
    // Static with a fixed seed: successive calls give different values, yet each run of the
    // program gets the same operands.
    static std::mt19937 random(1);
    // The leading 1 is the top bit, and the loop appends the other bits - 1. For 3 bits and the
    // draws 0 and 1, the value goes 1, 2, 5.
    cpp_int value = 1;
    for (unsigned int i = 1; i < bits; ++i)
        value = value * 2 + random() % 2;
    return value;
}

NIVRA_BIG_INT converted(const cpp_int& value) {
    return NIVRA_BIG_INT(value.str(), NIVRA_BIG_INT::RADIX_DECIMAL, 0);
}

template <class INTEGER, class OPERATION>
void add_benchmark(const std::string& name, OPERANDS<INTEGER> operands, OPERATION operation) {
    // This only registers the case. It runs later, when main constructs RATIOS, so the operands
    // are captured by value.
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        // The captured operands are const, so the operation works on a copy. It lives through all
        // the iterations, which lets `result` and `text` reuse their storage.
        OPERANDS<INTEGER> o = operands;
        // Letting the address escape makes ClobberMemory count as a use of `o`, so the compiler
        // can't drop the writes or lift the work out of the loop.
        benchmark::DoNotOptimize(&o);
        for (auto _ : state) {
            operation(o);
            benchmark::ClobberMemory();
        }
    });
}

// Holds the plain names only; main finds the partner of each by appending "/cpp_int".
std::vector<std::string> case_names;

template <class OURS, class THEIRS>
void add_cases(const std::string& operation, OURS ours, THEIRS theirs) {
    for (const unsigned int bits : {30, 62, 256, 1024}) {
        const cpp_int a = random_value(bits), b = random_value(bits), half = random_value(bits / 2);
        const std::string name = operation + "/" + std::to_string(bits);
        add_benchmark<NIVRA_BIG_INT>(
            name, {converted(a), converted(b), converted(half), bits / 2, a.str(), {}, {}}, ours);
        add_benchmark<cpp_int>(name + "/cpp_int", {a, b, half, bits / 2, a.str(), {}, {}}, theirs);
        case_names.push_back(name);
    }
}

} // namespace

int main(int argc, char** argv) {
    // clang-format off
    add_cases("add",          [](auto& o) { o.result.add(o.a, o.b); },
                              [](auto& o) { o.result = o.a + o.b; });
    add_cases("subtract",     [](auto& o) { o.result.subtract(o.a, o.b); },
                              [](auto& o) { o.result = o.a - o.b; });
    add_cases("multiply",     [](auto& o) { o.result.multiply(o.a, o.b); },
                              [](auto& o) { o.result = o.a * o.b; });
    // Dividing by `half` keeps the quotient long: 30 bits by 15 give 15 or 16 bits, while `a / b`
    // would be just 0 or 1.
    add_cases("divide",       [](auto& o) { o.result.divide(o.a, o.half); },
                              [](auto& o) { o.result = o.a / o.half; });
    add_cases("shift_left",   [](auto& o) { o.result.shift_left(o.a, o.half_bits); },
                              [](auto& o) { o.result = o.a << o.half_bits; });
    // Both operands have the same number of bits, so their lengths alone can't settle the
    // comparison.
    add_cases("compare",      [](auto& o) { o.answer = o.a < o.b; },
                              [](auto& o) { o.answer = o.a < o.b; });
    add_cases("from_decimal", [](auto& o) { o.result.convert_from_decimal(o.decimal); },
                              [](auto& o) { o.result.assign(o.decimal); });
    add_cases("to_decimal",   [](auto& o) { o.a.convert_to_decimal(&o.text); },
                              [](auto& o) { o.text = o.a.str(); });
    // clang-format on

    const RATIOS ratios(argc, argv);
    // Summing logarithms gives a geometric mean, in which ratios of 0.5 and 2 cancel out to 1
    // instead of averaging 1.25.
    double log_sum = 0;
    int measured = 0;
    for (const std::string& name : case_names) {
        if (const auto ratio = ratios.of(name, name + "/cpp_int")) {
            RATIOS::print(name + " over cpp_int", ratio, CASE_LIMIT);
            log_sum += std::log(*ratio);
            ++measured;
        }
    }
    // A filter may leave no complete pair, and the mean would then divide by zero.
    if (measured > 0)
        RATIOS::print("geometric mean", std::exp(log_sum / measured), MEAN_LIMIT);
}
