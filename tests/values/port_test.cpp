/*
 * Checks ports and port lists in memory: replacing a value, the text of a mode, comparison,
 * association, sorting and lookup by name. The list tests build their input with ports_named() and
 * turn the resulting order back into one string with names_of(). Whether a list counts as ordered,
 * named or mixed depends on the ports added to it, and that decides whether it may be sorted.
 */
#include "tests/support/test_support.h"
#include "tests/values/samples.h"

namespace {

using NAMES = std::vector<const char*>;

/// A null name stands for a null port.
std::unique_ptr<NIVRA_PORT_LIST> ports_named(const NAMES& names, bool case_sensitive = true) {
    auto ports = std::make_unique<NIVRA_PORT_LIST>(false, case_sensitive);
    for (const char* name : names)
        ports->add_port(name ? new NIVRA_PORT(name, NIVRA_PORT_INPUT, logic(), false, bit())
                             : nullptr);
    return ports;
}

// Each port ends in a semicolon, so an unnamed port still shows: an unnamed port and then a null
// one give ";-;".
std::string names_of(const NIVRA_PORT_LIST& ports) {
    std::string names;
    for (unsigned int i = 0; i < ports.num_ports(); ++i)
        names += ports.port_at(i) ? ports.port_at(i)->name() + ';' : "-;";
    return names;
}

TEST(Object, HandsAReplacedValueBackToTheCaller) {
    NIVRA_OBJECT object("", nullptr, bit(1));
    // The old value must be owned here before it is replaced, because set_value() does not delete
    // it.
    const auto replaced = own(object.value());
    object.set_value(bit(2));
    EXPECT_EQ(replaced->flags(), 1U);
    EXPECT_EQ(object.value()->flags(), 2U);
}

TEST(Port, OnlyModesHaveAText) {
    // The first and last entries belong to -1 and 5, just outside the modes, hence the index mode
    // + 1: mode 2 reads texts[3], "Output".
    const char* const texts[] = {nullptr, "Unknown",   "Input", "Output",
                                 "Bidir", "Interface", nullptr};
    for (int mode = -1; mode <= 5; ++mode)
        EXPECT_STREQ(nivra_user_string(static_cast<NIVRA_PORT_ENUM>(mode)), texts[mode + 1]);
}

TEST(Port, ComparesStrictlyAndOnlyWithAName) {
    // The using-declaration makes the inherited operator< callable from the test.
    struct COMPARABLE : NIVRA_PORT {
        COMPARABLE(const char* text)
            : NIVRA_PORT(text, NIVRA_PORT_INPUT, nullptr, false, nullptr) {}
        using NIVRA_PORT::operator<;
    };
    EXPECT_FALSE(COMPARABLE("a") < COMPARABLE("a"));
    EXPECT_INTERNAL_ERROR(COMPARABLE("a") < COMPARABLE(""), "named() && other_port.named()");
    EXPECT_INTERNAL_ERROR(COMPARABLE("") < COMPARABLE("a"), "named() && other_port.named()");
}

TEST(PortList, SortsOnlyWhenEveryPortWasAddedByName) {
    enum ASSOCIATION { NONE, ORDERED, NAMED, MIXED };
    // A null or unnamed port counts as ordered. Only a purely named list is sorted; the others
    // keep their order and report false. Sorting goes by character code even though these lists
    // ignore case, so "C" comes before "a".
    const struct {
        NAMES names;
        ASSOCIATION association;
        const char* after_sorting;
    } cases[] = {
        {{}, NONE, ""},
        {{"", nullptr}, ORDERED, ";-;"},
        {{"b", "a", "C"}, NAMED, "C;a;b;"},
        {{"b", "", "a"}, MIXED, "b;;a;"},
        {{nullptr, "b", "a"}, MIXED, "-;b;a;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after_sorting);
        const auto ports = ports_named(c.names, false);
        EXPECT_EQ(ports->only_ordered_association(), c.association == ORDERED);
        EXPECT_EQ(ports->only_named_association(), c.association == NAMED);
        EXPECT_EQ(ports->mixed_association(), c.association == MIXED);

        EXPECT_EQ(ports->sort_ports_by_name(), c.association == NAMED);
        EXPECT_EQ(ports->ports_sorted_by_name(), c.association == NAMED);
        EXPECT_EQ(names_of(*ports), c.after_sorting);
        // Adding a port ends the sorted state, even for the list that has just been sorted.
        ports->add_port(nullptr);
        EXPECT_FALSE(ports->ports_sorted_by_name());
    }
}

TEST(PortList, ALookupHeedsCaseOnlyIfListAndCallerBothDo) {
    for (const bool list_heeds : {false, true})
        for (const bool caller_heeds : {false, true}) {
            // The null at index 0 must be skipped. If either side ignores case, "CLK" at index 1
            // is the first match; otherwise it is "clk" at index 2, and its duplicate at 3 is not
            // reached.
            const auto ports = ports_named({nullptr, "CLK", "clk", "clk"}, list_heeds);
            EXPECT_EQ(ports->get_port_by_name("clk", caller_heeds),
                      ports->port_at(list_heeds && caller_heeds ? 2 : 1));
            EXPECT_EQ(ports->get_port_by_name("cl", caller_heeds), nullptr);
        }
    // An unnamed port is not found by an empty name.
    EXPECT_EQ(ports_named({""})->get_port_by_name("", true), nullptr);
}

} // namespace
