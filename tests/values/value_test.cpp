/*
 * Exercises value trees: flag masks, deep copies, the visitor's walk and the flag operations.
 * flags_of() turns a tree into text, so one string comparison covers its shape and flags.
 * BIT_LISTER does the same for a walk, recording the name and constraint the visitor has worked
 * out at each bit, and it stops at a flagged bit to show what a stop still lets through.
 * Constraints and values are often handed to a NIVRA_OBJECT, which keeps them alive while they are
 * walked.
 */
#include "tests/support/test_support.h"
#include "tests/values/samples.h"

#include <climits>
#include <stdexcept>

namespace {

/// The flag words of a tree, such as "4(2 - 0)"; a dash is a null entry.
std::string flags_of(const NIVRA_VALUE* value) {
    // Null has to be dealt with first, and single bits next, because whatever remains is cast to
    // an aggregate unchecked.
    if (!value)
        return "-";
    if (value->type() == NIVRA_VT_SGATE)
        return std::to_string(value->flags());
    std::string entries;
    for (const NIVRA_VALUE* entry : static_cast<const NIVRA_AGGREGATE_VALUE*>(value)->container())
        entries += (entries.empty() ? "" : " ") + flags_of(entry);
    return std::to_string(value->flags()) + '(' + entries + ')';
}

/// Lists the bits it visits, each with the kind of its constraint, and stops at a flagged one.
class BIT_LISTER : public NIVRA_VALUE_VISITOR {
public:
    explicit BIT_LISTER(const NIVRA_CONSTRAINT* type) : NIVRA_VALUE_VISITOR("x", type) {}

    using NIVRA_VALUE_VISITOR::visit;
    // This override alone would hide the base's other visit() overloads, which list() needs for
    // aggregates and const values; the using-declaration brings them back. stop() comes after the
    // bit is listed, so the flagged bit itself always appears.
    void visit(NIVRA_SGATE_VALUE& value) override {
        m_list += (m_list.empty() ? "" : " ") + object_name();
        if (constraint())
            m_list += ':' + std::to_string(constraint()->type());
        if (value.flags() != 0)
            stop();
    }

    template <class VALUE>
    std::string list(VALUE& value) {
        // The exchange empties the list for the next call, but a stop stays in force from one call
        // to the next.
        visit(value);
        return std::exchange(m_list, "");
    }

private:
    std::string m_list;
};

TEST(Value, FlagsStartClearAndChangeByMask) {
    NIVRA_SGATE_VALUE value;
    // 0x3 and 0x8 make 0xB, and clearing 0x5 leaves 0xA. test_flag(0x3) holds although only bit
    // 0x2 is set, so one bit of the mask is enough.
    value.set_flag(0x3);
    value.set_flag(0x8);
    value.clear_flag(0x5);
    EXPECT_EQ(value.flags(), 0xAU);
    EXPECT_TRUE(value.test_flag(0x3));
    EXPECT_FALSE(value.test_flag(0x5));
}

TEST(Value, ACloneIsDeepAndKeepsFlagsNullsAndTerminals) {
    int terminals[2];
    auto* const iterm = reinterpret_cast<CDB_SGATE_ITERM*>(&terminals[0]);
    auto* const oterm = reinterpret_cast<CDB_SGATE_OTERM*>(&terminals[1]);
    auto source =
        own(aggregate({new NIVRA_SGATE_VALUE(iterm, oterm), nullptr, aggregate({bit(3)}, 2)}, 1));
    const auto copy = own(static_cast<NIVRA_AGGREGATE_VALUE*>(source->clone()));
    // The source goes first, so a copy that shared entries with it would now read freed memory.
    source.reset();

    EXPECT_EQ(flags_of(copy.get()), "1(0 - 2(3))");
    EXPECT_EQ(copy->total_bits(), 2U);
    const auto& first = dynamic_cast<NIVRA_SGATE_VALUE&>(*copy->container().front());
    EXPECT_EQ(first.iterm(), iterm);
    EXPECT_EQ(first.oterm(), oterm);
}

TEST(ValueWalk, NamesEntriesAfterTheConstraint) {
    // An integer counts down from its width, an array runs from its left bound to its right one,
    // and a record adds field names, taken literally even with "%s" in them. A null entry is not
    // visited but uses up its place: array(0, 2) with a null in the middle gives x[0] and x[2].
    // The number after a colon is the kind of constraint. The bounds at INT_MAX and INT_MIN check
    // that stepping the index does not overflow.
    const struct {
        NIVRA_CONSTRAINT* type;
        NIVRA_VALUE* value;
        const char* bits;
    } cases[] = {
        {nullptr, aggregate({bit(), nullptr, bits(1)}), "x x"},
        {integer(3), bits(3), "x[2] x[1] x[0]"},
        {integer(3), bits(2), "x[2] x[1]"},
        {array(0, 2, logic()), aggregate({bit(), nullptr, bit()}), "x[0]:2 x[2]:2"},
        {array(5, 4, logic()), bits(2), "x[5]:2 x[4]:2"},
        {array(5, 4, logic()), bits(0), ""},
        {logic(), bits(3), "x[-1]"},
        {record({logic(), logic(), array(1, 2, record({integer(1)}, {"g%s"}))}, {"a", "b", "f"}),
         aggregate({bit(), nullptr, aggregate({bits(1), bits(1)})}),
         "x.a:2 x.f[1].g%s:3 x.f[2].g%s:3"},

        // Surplus entries are passed over from the front.
        {array(0, 1, logic()), aggregate({bit(), nullptr, bit()}), "x[1]:2"},
        {record({logic(), logic()}, {"a", "b"}), aggregate({bit(), nullptr, bit()}), "x.b:2"},

        {array(INT_MAX - 1, INT_MAX, nullptr), bits(2), "x[2147483646] x[2147483647]"},
        {array(INT_MIN, INT_MIN, nullptr), bits(1), "x[-2147483648]"},
        {array(INT_MAX, 0, nullptr), bits(2), ""},
        {integer(INT_MIN), bits(2), ""},
    };
    for (const auto& c : cases) {
        // The object owns the type and value from here on, so each case can be walked only within
        // its own round.
        const NIVRA_OBJECT object("x", c.type, c.value);
        BIT_LISTER lister(c.type);
        EXPECT_EQ(lister.list(*c.value), c.bits);
        EXPECT_EQ(lister.list(std::as_const(*c.value)), c.bits);
        // A walk has to put back the name and constraint it started with.
        EXPECT_EQ(lister.object_name(), "x");
        EXPECT_EQ(lister.constraint(), c.type);
    }
}

TEST(ValueWalk, ARecordWithTooFewNamesThrows) {
    // The second field has no name to look up. Only one name is given for two entries, and both
    // are visited.
    const NIVRA_OBJECT object("x", record({logic(), logic()}, {"a"}), bits(2));
    EXPECT_THROW(BIT_LISTER(object.constraint()).visit(*object.value()), std::out_of_range);
}

TEST(ValueWalk, AStopKeepsItOutOfFurtherAggregates) {
    // Entry 1 is flagged and stops the walk. Entry 2 is an aggregate and is skipped, while entry 3
    // is a plain bit and is still visited. With the stop in force, a second walk does not even
    // enter the outer aggregate, but a const walk does and skips only the nested ones.
    const NIVRA_OBJECT object("x", array(0, 3, array(0, 0, nullptr)),
                              aggregate({bits(1), bit(1), bits(1), bit()}));
    NIVRA_VALUE& value = *object.value();
    BIT_LISTER lister(object.constraint());

    EXPECT_EQ(lister.list(value), "x[0][0] x[1]:0 x[3]:0");
    EXPECT_EQ(lister.list(value), "");
    EXPECT_EQ(lister.list(std::as_const(value)), "x[1]:0 x[3]:0");
    lister.start();
    EXPECT_EQ(lister.list(value), "x[0][0] x[1]:0 x[3]:0");
}

TEST(ValueWalk, TheNextFieldLiftsAStopUnlessTheRecordIsConst) {
    // Field a stops the walk, yet b is entered because moving to the next field lifts the stop.
    // The null fourth field lifts the one set by c, so the second walk is complete too; being
    // null, it needs no name. In a const record the stop holds and b is left out.
    const NIVRA_OBJECT object("x", record({nullptr, nullptr, nullptr, nullptr}, {"a", "b", "c"}),
                              aggregate({bit(1), bits(1), bit(1), nullptr}));
    BIT_LISTER lister(object.constraint());

    EXPECT_EQ(lister.list(*object.value()), "x.a x.b x.c");
    EXPECT_EQ(lister.list(*object.value()), "x.a x.b x.c") << "even a null field lifts it";
    EXPECT_EQ(lister.list(std::as_const(*object.value())), "x.a x.c");
}

TEST(ValueOperations, CommonFlagsMoveUpOneLevelAndReplaceTheAggregatesOwn) {
    // For 6 and 4 the common part is 4: it moves up and leaves 2 and 0, with the null ignored. The
    // aggregate's own 8 is dropped in all cases, even where nothing is common.
    const struct {
        std::vector<NIVRA_VALUE*> entries;
        const char* flags;
    } cases[] = {
        {{}, "0()"},
        {{nullptr}, "0(-)"},
        {{nullptr, bit(6), bit(4)}, "4(- 2 0)"},
        {{bit(6), bit(1), bit(7)}, "0(6 1 7)"},
        {{aggregate({bit(3)}, 1)}, "1(0(3))"},
    };
    for (const auto& c : cases) {
        const auto value = own(aggregate(c.entries, 8));
        NIVRA_MOVE_COMMON_VALUE_FLAGS()(*value);
        EXPECT_EQ(flags_of(value.get()), c.flags);
    }
}

TEST(ValueOperations, ClearingDoesNotDescend) {
    // The three calls cover a pointer, a reference and null. The outer 7 loses 1 and 2 and keeps
    // 4, while the inner bit keeps 7.
    const auto value = own<NIVRA_VALUE>(aggregate({bit(7)}, 7));
    NIVRA_CLEAR_VALUE_FLAGS(1)(value.get());
    NIVRA_CLEAR_VALUE_FLAGS(2)(*value);
    NIVRA_CLEAR_VALUE_FLAGS(4)(nullptr);
    EXPECT_EQ(flags_of(value.get()), "4(7)");
}

TEST(ValueOperations, AVisitorAppliesThemInOrderBeforeOrAfterTheEntries) {
    NIVRA_MOVE_COMMON_VALUE_FLAGS move;
    NIVRA_CLEAR_VALUE_FLAGS clear(1);
    // The tree starts as 9(0(7 3) 0(5 13)). With entries first, the inner aggregates collect 3 and
    // 5, whose common 1 then reaches the top. With the top first, its entries are still 0 and
    // nothing arrives there. Clearing after the move turns 3 and 5 into 2 and 4; clearing before
    // it finds nothing to clear in them yet. In the const case the top keeps its 9, though the
    // levels below still change.
    const struct {
        std::vector<NIVRA_VALUE_OP*> ops;
        bool recurse_first;
        bool as_const;
        const char* flags;
    } cases[] = {
        {{&move}, true, false, "1(2(4 0) 4(0 8))"},
        {{&move}, false, false, "0(3(4 0) 5(0 8))"},
        {{&move, &clear}, false, false, "0(2(4 0) 4(0 8))"},
        {{&clear, &move}, false, false, "0(3(4 0) 5(0 8))"},
        {{&clear}, false, true, "9(0(6 2) 0(4 12))"},
    };
    for (const auto& c : cases) {
        const auto value = own<NIVRA_VALUE>(
            aggregate({aggregate({bit(7), bit(3)}), aggregate({bit(5), bit(13)})}, 9));
        NIVRA_VALUE_OP_VISITOR visitor;
        visitor.ops() = c.ops;
        // It is set only when true, so the other cases also check that applying first is the
        // default.
        if (c.recurse_first)
            visitor.recurse_before_apply(true);
        if (c.as_const)
            visitor.visit(std::as_const(*value));
        else
            visitor.visit(*value);
        EXPECT_EQ(flags_of(value.get()), c.flags);
    }
}

} // namespace
