/*
 * Times registering an attribute text against only parsing it, and adding, finding and removing
 * boundary pins. The attribute benchmarks share the text and the kind of context, so their ratio
 * shows what registration adds. The pin benchmarks vary the number of pins, the way a pin is
 * looked up and whether names repeat. Constructing RATIOS in main runs them all, and the ratios
 * follow.
 */
#include "bench/ratios.h"
#include "nivra_elab_info_core.h"
#include "nivra_sgate_netlist_info.h"
#include "nivra_string_table.h"
#include "platform/message.h"

#include <memory>

namespace {

constexpr const char* TEXT = R"(-name KEEP_NODE ON -to "top|u1|q[3]"; LOAD_LIMIT = 16)";

struct SET_UP {
    SET_UP() {
        context.initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, table.get(),
                           nullptr, nullptr, nullptr);
    }

    // Declared before the context, which is given a raw pointer to it, so that the table is built
    // first and destroyed last.
    const std::unique_ptr<NIVRA_STRING_TABLE> table = std::make_unique<NIVRA_STRING_TABLE>();
    NIVRA_ELAB_INFO_CORE context;
};

void bare_parse(benchmark::State& state) {
    SET_UP set_up;
    // One location on the stack serves every iteration, so the records here must not have theirs
    // deleted.
    MSG_TEXT_LOCATION_SCHEMA location("blinker/top.design", 1, 1);
    for (auto _ : state) {
        std::list<NIVRA_ASGN_TYPE> records;
        set_up.context.parse_internal_option(TEXT, &records, &location);
    }
}

void registration(benchmark::State& state) {
    SET_UP set_up;
    for (auto _ : state) {
        std::list<NIVRA_ASGN_TYPE> records;
        // The context deletes the location that it is given, so each call needs a new one. The
        // records own theirs, which the loop below frees.
        auto* location = new MSG_TEXT_LOCATION_SCHEMA("blinker/top.design", 1, 1);
        set_up.context.register_instance_internal_option("u1", TEXT, location, &records);
        for (const NIVRA_ASGN_TYPE& record : records)
            delete record.location;
    }
}

void add_and_find_pins(benchmark::State& state) {
    // All pins exist before the first is inserted: the info is given their addresses, and a
    // growing vector would move them.
    std::vector<CDB_SGATE_IO> pins;
    for (int i = 0; i < state.range(0); ++i)
        pins.emplace_back("data[" + std::to_string(i) + ']');
    for (auto _ : state) {
        // A new info for each iteration starts without pins. Its construction and destruction
        // count in the time.
        NIVRA_SGATE_NETLIST_INFO info;
        for (CDB_SGATE_IO& pin : pins) {
            info.insert_boundary_pin(&pin, false);
            benchmark::DoNotOptimize(info.get_boundary_pin(pin.get_name(), false));
        }
    }
}

/// Removes 10,000 pins, the last first. Every hundredth is called `repeated`, unless that is null.
void prune_pins(benchmark::State& state, bool by_name, const char* repeated) {
    std::vector<CDB_SGATE_IO> pins;
    for (int i = 0; i < 10'000; ++i)
        pins.emplace_back(repeated && i % 100 == 0 ? repeated : "data[" + std::to_string(i) + ']');
    for (auto _ : state) {
        // Filling the info is left out of the time, so only the removals and the end of the
        // emptied info are measured.
        state.PauseTiming();
        NIVRA_SGATE_NETLIST_INFO info;
        for (CDB_SGATE_IO& pin : pins)
            info.insert_boundary_pin(&pin, false);
        state.ResumeTiming();

        // By name, the pin that is removed is the one the lookup finds, which need not be `*pin`
        // when names repeat. Pins 0, 100, up to 9,900 share the name, and their 100 turns ask for
        // it 100 times.
        for (auto pin = pins.rbegin(); pin != pins.rend(); ++pin)
            info.remove_boundary_pin(by_name ? info.get_boundary_pin(pin->get_name(), false)
                                             : &*pin);
    }
}

BENCHMARK(bare_parse);
BENCHMARK(registration);
BENCHMARK(add_and_find_pins)->Arg(10'000)->Arg(100'000);
BENCHMARK_CAPTURE(prune_pins, by_address, false, nullptr);
BENCHMARK_CAPTURE(prune_pins, by_name, true, nullptr);
BENCHMARK_CAPTURE(prune_pins, by_repeated_name, true, "spare");

} // namespace

int main(int argc, char** argv) {
    const RATIOS ratios(argc, argv);
    RATIOS::print("registering an instance's attribute / only parsing it",
                  ratios.of("registration", "bare_parse"), 2);
    // Ten times the pins should take about 10 times as long if the work is linear and 100 times if
    // it is quadratic; 30 tells the two apart.
    RATIOS::print("adding and finding 100,000 boundary pins / 10,000",
                  ratios.of("add_and_find_pins/100000", "add_and_find_pins/10000"), 30);
    RATIOS::print("finding and removing 10,000 boundary pins / only removing them",
                  ratios.of("prune_pins/by_name", "prune_pins/by_address"), 10);
    RATIOS::print("the same when 100 of them share a name",
                  ratios.of("prune_pins/by_repeated_name", "prune_pins/by_address"), 10);
}
