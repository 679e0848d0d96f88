/*
 * Checks the annotations that are attached to netlists and state machines. Boundary pins are kept
 * in a list in insertion order and looked up by name with or without regard to case. Insertions,
 * lookups and removals are interleaved, because a lookup must reflect each change made before or
 * after an earlier one. The state machine takes its name from the process-wide string table, so
 * that test has to initialize and uninitialize the library around it.
 */
#include "nivra_sgate_netlist_info.h"

#include "nivra_string_table.h"
#include "nivra_utility.h"
#include "tests/support/test_support.h"

#include <memory>
#include <vector>

using testing::ElementsAre;

namespace {

// Joins the failed expression with the line it was reported under, so that two checks with the
// same expression can be told apart.
std::string report_of(const std::function<void()>& action) {
    const HOST::INTERNAL_ERROR error = internal_error_of(action);
    EXPECT_THAT(error.file, testing::HasSubstr("nivra_sgate_netlist_info"));
    return error.expression + " @" + std::to_string(error.line);
}

TEST(BoundaryPins, TheFirstPinOfANameWinsWheneverItWasAdded) {
    CDB_SGATE_IO upper("A"), lower("a"), again("A"), unnamed;
    NIVRA_SGATE_NETLIST_INFO info;
    EXPECT_EQ(info.get_boundary_pin("A", true), nullptr);
    info.insert_boundary_pin(&upper, false);
    EXPECT_EQ(info.get_boundary_pin("a", true), nullptr);
    EXPECT_EQ(info.get_boundary_pin("a", false), &upper);

    // These pins arrive after the first lookups, which must not fix the set of names that can be
    // found.
    for (CDB_SGATE_IO* pin : {&lower, &unnamed, &again})
        info.insert_boundary_pin(pin, false);
    info.set_is_case_sensitive(true);
    EXPECT_EQ(info.get_boundary_pin("a", true), &lower);
    EXPECT_EQ(info.get_boundary_pin("A", true), &upper);
    // The stored flag does not override the argument: a lookup that ignores case still finds
    // `upper`, the earliest match in the list.
    EXPECT_EQ(info.get_boundary_pin("a", false), &upper);
    EXPECT_EQ(info.get_boundary_pin("b", false), nullptr);
    // A null name finds the unnamed pin only when case is ignored.
    EXPECT_EQ(info.get_boundary_pin(nullptr, false), &unnamed);
    EXPECT_EQ(info.get_boundary_pin(nullptr, true), nullptr);
}

TEST(BoundaryPins, ARemovedPinGivesWayAndMayBeDeleted) {
    auto removed = std::make_unique<CDB_SGATE_IO>("A");
    CDB_SGATE_IO lower("a"), twice("b"), stranger("A");
    NIVRA_SGATE_NETLIST_INFO info;
    info.insert_boundary_pin(removed.get(), false);
    info.insert_boundary_pin(&twice, true);
    info.insert_boundary_pin(&lower, true);
    info.insert_boundary_pin(&twice, false);
    // Looking the pin up first gives the lookups a chance to remember it before it is removed.
    for (const bool case_sensitive : {true, false})
        EXPECT_EQ(info.get_boundary_pin("A", case_sensitive), removed.get());

    // The stranger shares a name with a listed pin but was not inserted, so its removal changes
    // nothing. `twice` is listed two times and loses just its first entry, with the flag true,
    // which leaves the later one with the flag false.
    for (CDB_SGATE_IO* pin : {&stranger, &twice, removed.get()})
        info.remove_boundary_pin(pin);
    // The pin is freed before the next lookups, so a reference left behind would be a read of
    // freed memory.
    removed.reset();
    EXPECT_EQ(info.get_boundary_pin("A", true), nullptr);
    EXPECT_EQ(info.get_boundary_pin("A", false), &lower);
    EXPECT_THAT(std::vector(info.begin_boundary_pin(), info.end_boundary_pin()),
                ElementsAre(&lower, &twice));
    EXPECT_THAT(std::list(info.begin_boundary_pin_is_buffer(), info.end_boundary_pin_is_buffer()),
                ElementsAre(true, false));
}

TEST(BoundaryPins, NamesakesTakeOverInListOrderAndARemovalReadsNoPin) {
    for (const bool case_sensitive : {true, false}) {
        NIVRA_SGATE_NETLIST_INFO info;
        std::vector<CDB_SGATE_IO*> pins;
        const auto add = [&](CDB_SGATE_IO* pin) {
            info.insert_boundary_pin(pins.emplace_back(pin), false);
        };
        // The unnamed pin takes index 0, so pins 1 to 6 are the namesakes in list order.
        add(new CDB_SGATE_IO());
        for (int i = 1; i <= 6; ++i) {
            add(new CDB_SGATE_IO("d"));
            if (i == 4) { // The last two are not indexed when the first of them goes.
                EXPECT_EQ(info.get_boundary_pin("d", case_sensitive), pins[1]);
            }
        }
        // `first` is the index of the pin that the name must find after the removal. Once 5 and 2
        // are gone, removing 1 passes the name to 3; with 4 gone too, removing 3 passes it to 6.
        const struct {
            int removed, first;
        } steps[] = {{5, 1}, {0, 1}, {2, 1}, {1, 3}, {4, 3}, {3, 6}, {6, -1}};
        for (const auto& step : steps) {
            // Deleting the pin first means that the removal has to find it by its address, without
            // reading its name.
            delete pins[step.removed];
            info.remove_boundary_pin(pins[step.removed]);
            EXPECT_EQ(info.get_boundary_pin("d", case_sensitive),
                      step.first < 0 ? nullptr : pins[step.first]);
        }
    }
}

TEST(BoundaryPins, ANullPinIsReportedUnderItsFixedLine) {
    CDB_SGATE_IO pin("a");
    NIVRA_SGATE_NETLIST_INFO info;
    EXPECT_EQ(report_of([&] { info.insert_boundary_pin(nullptr, false); }), "pin != NULL @94");
    EXPECT_EQ(report_of([&] { info.remove_boundary_pin(nullptr); }), "pin_to_remove != NULL @114");

    // Insertion refuses a null pin, so one is written into the list through the iterator. Removal
    // and both kinds of lookup then meet it, and each reports its own line.
    info.insert_boundary_pin(&pin, false);
    *info.begin_boundary_pin() = nullptr;
    EXPECT_EQ(report_of([&] { info.remove_boundary_pin(&pin); }), "pin != NULL @127");
    EXPECT_EQ(report_of([&] { info.get_boundary_pin("a", true); }), "pin != NULL @175");
    EXPECT_EQ(report_of([&] { info.get_boundary_pin("a", false); }), "pin != NULL @202");
}

TEST(StateMachine, IsNamedOnceInTheProcessWideTable) {
    const auto table = std::make_unique<NIVRA_STRING_TABLE>();
    NIVRA_STATE_MACHINE_INFO info;
    // A null name needs no string table and does not count as naming the machine.
    info.set_machine_name(nullptr);
    // The failed attempt leaves the machine unnamed, or the call after initialization would be
    // refused as a second one.
    EXPECT_INTERNAL_ERROR(info.set_machine_name("fsm"), "nivra_global_proc_info != 0");

    NIVRA_INITIALIZER::initialize(table.get());
    info.set_machine_name("fsm");
    EXPECT_EQ(info.get_machine_name(), table->find_string("fsm", 3));
    // Once a name is set, even a null one is refused.
    EXPECT_EQ(report_of([&] { info.set_machine_name(nullptr); }),
              "Cannot set Machine Name twice @258");
    NIVRA_INITIALIZER::uninitialize();
}

TEST(Annotations, AreReachedThroughTheHooksOfTheirBases) {
    NIVRA_SGATE_NETLIST_INFO pins;
    NIVRA_STATE_MACHINE_INFO machine;
    CDB_SGATE_NETLIST_INFO& netlist_base = pins;
    CDB_STATE_MACHINE_INFO& machine_base = machine;
    EXPECT_EQ(std::as_const(netlist_base).dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO(), &pins);
    EXPECT_EQ(std::as_const(machine_base).dynamic_cast_to_NIVRA_STATE_MACHINE_INFO(), &machine);
    EXPECT_EQ(machine_base.dynamic_cast_to_NIVRA_STATE_MACHINE_INFO(), &machine);
    // The base class answers null, which is how a caller tells a plain annotation from this
    // library's own.
    EXPECT_EQ(CDB_STATE_MACHINE_INFO().dynamic_cast_to_NIVRA_STATE_MACHINE_INFO(), nullptr);
}

} // namespace
