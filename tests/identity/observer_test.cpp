/*
 * Tests observers that enter a registry for their type when constructed, leave it when destroyed,
 * and are told when notification for that type is switched on or off. Listeners write what they
 * are told into one shared string, which switch_nets empties before each switch and returns after
 * it. The registry outlasts a single test, so each test relies on the earlier listeners being
 * gone.
 */
#include "identity/ddm_observer.h"

#include "tests/support/test_support.h"

#include <dlfcn.h>

#include <optional>

namespace {

using NETS = DDM_OBSERVER<DDM_NET>;

std::string heard;

/// Notes "a+" or "a-" when told of the switch, and then does its one further thing.
struct LISTENER : NETS {
    LISTENER(char its_name, unsigned int priority) : NETS(priority), name(its_name) {}

    // The action is taken out before it runs. One that switches again re-enters this hook, and
    // would otherwise repeat itself without end.
    void enabled(bool on) override {
        heard += {name, on ? '+' : '-'};
        if (then)
            std::exchange(then, nullptr)();
    }

    char name;
    std::function<void()> then;
};

std::string switch_nets(bool on) {
    heard.clear();
    NETS::set_enabled(on);
    return heard;
}

// The cast holds only while the range yields nothing but listeners. The plain NETS in the next
// test must therefore stay out of it.
std::string registered() {
    std::string names;
    for (auto entry = NETS::begin(); entry != NETS::end(); ++entry)
        names += static_cast<LISTENER*>(*entry)->name;
    return names;
}

// Higher priorities come first; a, c and d share 5 and keep the order of their construction. The
// observer made without a priority does not appear in the range at all.
TEST(Observers, StandByPriorityAndThenByAge) {
    const LISTENER a('a', 5), lowest('z', 0), b('b', 10);
    std::optional<LISTENER> c(std::in_place, 'c', 5);
    const LISTENER d('d', 5), highest('h', NETS::INTERNAL - 1);
    std::optional<NETS> internal(std::in_place);
    EXPECT_EQ(registered(), "hbacdz");
    c.reset();
    internal.reset();
    EXPECT_EQ(registered(), "hbadz");
}

TEST(Observers, TheInternalPriorityCannotBeAskedFor) {
    const HOST::INTERNAL_ERROR error = internal_error_of([] { LISTENER('a', NETS::INTERNAL); });
    EXPECT_EQ(error.expression,
              "priority != INTERNAL: Priority -1 is reserved for internal DB observer");
    EXPECT_EQ(std::pair(error.file, error.line),
              std::pair(std::string("identity/ddm_observer.h"), 170));
    // The refused constructor must leave nothing behind in the registry.
    EXPECT_EQ(registered(), "");
}

// Switching on while already on is not saved up, so the next switch off takes effect. After two
// switches off it takes two on, and only the outermost pair is told.
TEST(Observers, SwitchingOffNestsAndOnlyAChangeIsTold) {
    LISTENER a('a', 1), b('b', 2);
    const struct {
        bool on;
        const char* heard;
        bool enabled;
    } steps[] = {{true, "", true},
                 {false, "b-a-", false},
                 {false, "", false},
                 {true, "", false},
                 {true, "b+a+", true}};
    for (const auto& step : steps) {
        EXPECT_EQ(switch_nets(step.on), step.heard);
        EXPECT_EQ(NETS::is_enabled(), step.enabled);
    }
}

TEST(Observers, EachOfTheTwentyOneTypesHasASwitchOfItsOwn) {
#define SWITCH_OF(T) {DDM_OBSERVER<T>::set_enabled, DDM_OBSERVER<T>::is_enabled},
    const std::pair<void (*)(bool), bool (*)()> switches[] = {
        DDM_FOR_EACH_OBSERVED_TYPE(SWITCH_OF)};
    static_assert(std::size(switches) == 21);
    for (const auto& changed : switches) {
        changed.first(false);
        // Compares addresses: with one type off, the other twenty must still be on.
        for (const auto& other : switches)
            EXPECT_EQ(other.second(), &other != &changed);
        changed.first(true);
    }
}

// While a is being told, n is destroyed before its turn and x enters at a place already passed, so
// neither hears of it. But y comes after a and is reached in the same walk. The second switch
// finds x in front.
TEST(Observers, AHookMayMakeAndDestroyOthersDuringTheWalk) {
    LISTENER a('a', 5), last('z', 0);
    auto next = std::make_unique<LISTENER>('n', 4);
    std::optional<LISTENER> before, behind;
    a.then = [&] {
        next.reset();
        before.emplace('x', 6);
        behind.emplace('y', 5);
    };
    EXPECT_EQ(switch_nets(false), "a-y-z-");
    EXPECT_EQ(switch_nets(true), "x+a+y+z+");
}

// The walk inside a's hook tells a and b that it is on. The outer walk then goes on to b and
// passes the current state, so b hears "+" twice and never "-".
TEST(Observers, AHookThatSwitchesBackChangesWhatTheRestAreTold) {
    LISTENER a('a', 2), b('b', 1);
    a.then = [] { NETS::set_enabled(true); };
    EXPECT_EQ(switch_nets(false), "a-a+b+b+");
    EXPECT_TRUE(NETS::is_enabled());
}

// Like the one in the module below, it must leave its registry safely at exit.
const DDM_OBSERVER<DDM_PORT> static_observer(2);

TEST(Observers, AreSharedWithAModuleThatKeepsItsSymbolsToItself) {
    using PORTS = DDM_OBSERVER<DDM_PORT>;
    void* module = dlopen(OBSERVER_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // One observer is the static one above, the other lives in the module, so both sides use a
    // single registry despite RTLD_LOCAL.
    EXPECT_EQ(std::distance(PORTS::begin(), PORTS::end()), 2);

    PORTS::set_enabled(false);
    // The module's observer was called twice: for the switch off here and for the switch on inside
    // the module.
    EXPECT_EQ(reinterpret_cast<int (*)()>(dlsym(module, "switch_ports_on_and_count_calls"))(), 2);
    EXPECT_TRUE(PORTS::is_enabled());
}

} // namespace
