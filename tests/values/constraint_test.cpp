#include "tests/support/test_support.h"
#include "tests/values/samples.h"

#include <climits>
#include <sstream>

namespace {

/// The type and the size, and then every answer that differs from the base's.
std::string answers(const NIVRA_CONSTRAINT& c) {
    std::ostringstream text;
    text << "type=" << c.type() << " bits=" << c.total_bits();
    const auto add = [&](const char* query, auto answer, auto usual) {
        if (answer != usual)
            text << ' ' << query << '=' << answer;
    };
    add("elements", c.num_elements(), 1);
    add("left", c.left(), -1);
    add("right", c.right(), -1);
    add("third", c.index_at(3), -1);
    add("ascending", c.ascending(), false);
    add("null", c.null_range(), false);
    add("packed", c.is_packed(), false);
    add("unpacked", c.is_unpacked(), false);
    add("num_packed", c.num_packed(), 0);
    add("num_unpacked", c.num_unpacked(), 0);
    add("states", c.num_states(), -1);
    add("onehot", c.is_onehot(), false);
    add("signed", c.is_signed(), false);
    for (const auto* list : {c.names(), c.enums(), c.encodings()})
        text << (list ? ' ' + testing::PrintToString(*list) : "");
    return text.str();
}

TEST(Constraint, EachKindAnswersForItself) {
    const struct {
        NIVRA_CONSTRAINT* constraint;
        const char* answers;
    } cases[] = {
        {new NIVRA_OPEN_CONSTRAINT(), "type=5 bits=0"},
        {logic(), "type=2 bits=1 states=4"},
        {integer(5), "type=3 bits=5 elements=5 left=-3 right=9 num_packed=1"},
        {new NIVRA_ENUM_CONSTRAINT({"on"}, {"01"}, 2, true),
         R"(type=4 bits=2 onehot=1 { "on" } { "01" })"},

        {array(0, 7, logic()),
         "type=0 bits=8 elements=8 left=0 right=7 third=3 ascending=1 packed=1 num_packed=1"},
        {array(7, 4, integer(8)),
         "type=0 bits=32 elements=4 left=7 right=4 third=4 packed=1 num_packed=2"},
        {array(5, 5, array(1, 0, logic()), false),
         "type=0 bits=2 left=5 right=5 third=2 unpacked=1 num_unpacked=1"},
        {array(2, 0, array(1, 0, nullptr, false), false),
         "type=0 bits=6 elements=3 left=2 right=0 unpacked=1 num_unpacked=2"},
        {new NIVRA_ARRAY_CONSTRAINT(7, 0, true, nullptr, true),
         "type=0 bits=0 elements=0 left=7 right=0 third=4 ascending=1 null=1 packed=1 "
         "num_packed=1"},
        {array(2, 0, new NIVRA_ARRAY_CONSTRAINT(0, 1, false, logic(), true)),
         "type=0 bits=0 elements=0 left=2 right=0 null=1 packed=1 num_packed=2"},

        {record({integer(3), nullptr, integer(5)}, {"a"}, true),
         R"(type=1 bits=8 elements=3 left=7 right=0 packed=1 num_packed=1 { "a" })"},
        {record({integer(3)}, {"a"}), R"(type=1 bits=3 left=0 right=0 unpacked=1 { "a" })"},
        {record({}, {}, true), "type=1 bits=0 elements=0 right=0 packed=1 num_packed=1 {}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answers(*own(c.constraint)), c.answers);
}

TEST(Constraint, ArithmeticWrapsAtExtremeBounds) {
    EXPECT_EQ(own(array(INT_MIN, INT_MAX, logic()))->num_elements(), 0);
    EXPECT_EQ(own(array(INT_MAX, 0, logic()))->num_elements(), INT_MIN);
    EXPECT_EQ(own(array(0, 0x10000, integer(0x10000)))->total_bits(), 0x10000);
    EXPECT_EQ(own(array(1, 0, logic()))->index_at(INT_MIN), INT_MIN + 1);

    const auto wide = own(record({integer(INT_MAX), logic()}, {}, true));
    EXPECT_EQ(wide->total_bits(), INT_MIN);
    EXPECT_EQ(wide->left(), INT_MAX);
}

} // namespace
