/*
 * Tests the catalogue of settings: a setting added by the host is answered for like others, a
 * clash is refused, and integer values are checked strictly. Names are looked up without regard to
 * case.
 */
#include "platform/catalogue.h"

#include "tests/support/test_support.h"

namespace {

TEST(Catalogue, AnswersForASettingThatTheHostAdded) {
    constexpr ACF_VARIABLE_TYPE_ENUM TINT{5000};
    ASSERT_TRUE(HOST::add_setting({"WIRE_TINT",
                                   TINT,
                                   HOST::SETTING::LISTED,
                                   {ACF_TARGET_SECTION},
                                   {"RED", "TEAL"},
                                   {{"CYAN", "TEAL"}}}));
    HOST::add_obsolete_name("WIRE_HUE");

    EXPECT_EQ(acf_user_name_to_variable_type("wire_tint"), TINT);
    EXPECT_STREQ(acf_get_variable_user_name(TINT), "WIRE_TINT");
    EXPECT_TRUE(acf_is_obsolete_assignment_name("wire_hue"));
    EXPECT_TRUE(acf_is_legal_value(TINT, "red"));
    // An old value can be converted to its successor but is not itself legal.
    EXPECT_FALSE(acf_is_legal_value(TINT, "CYAN"));
    EXPECT_STREQ(acf_convert_old_value_to_new(TINT, "CYAN", DEV_FAMILY_ANY), "TEAL");
    // Legal values are numbered from 1 in the order given, so TEAL, the second, is 2.
    EXPECT_EQ(acf_value_to_enum(TINT, "TEAL"), 2u);
    EXPECT_TRUE(acf_test_file_category_target_type(TINT, ACF_TARGET_SECTION, true, true));
    EXPECT_FALSE(acf_test_file_category_target_type(TINT, ACF_TARGET_ENTITY, true, true));
}

TEST(Catalogue, RefusesATakenNameOrNumber) {
    // The name is taken although the case differs. In the next call only the number is taken, and
    // FRESH must not stay behind as a name.
    EXPECT_FALSE(HOST::add_setting({"keep_node", ACF_VARIABLE_TYPE_ENUM{5001}}));
    EXPECT_FALSE(HOST::add_setting({"FRESH", ACF_KEEP_NODE}));
    EXPECT_EQ(acf_user_name_to_variable_type("FRESH"), ACF_VARIABLE_NONE);
    EXPECT_STREQ(acf_get_variable_user_name(ACF_PARAMETER_UNKNOWN), "UNKNOWN_PARAMETER");
}

TEST(Catalogue, AnIntegerIsTheWholeTextAndFitsAnInt) {
    EXPECT_TRUE(acf_is_legal_value(ACF_LOAD_LIMIT, "-16"));
    // The last text is one more than a 32-bit int can hold; the others are empty or have
    // characters around the number.
    for (const char* text : {"", "16x", " 1", "2147483648"})
        EXPECT_FALSE(acf_is_legal_value(ACF_LOAD_LIMIT, text)) << text;
}

} // namespace
