/*
 * Checks how WRAPPER looks up settings, globally and by entity. Tests on EitherFlow assign through
 * the fixture's assign() and expect the same answers from both flows, with ddm marking the one
 * difference in how sections are treated. Tests on Design set up one flow directly. Each lookup
 * gets a default that is never assigned, so a result equal to the default means that nothing was
 * found.
 */
#include "tests/wrappers/design_fixture.h"

namespace {

constexpr ACF_ENUM_VALUE_ENUM SPARSE{2};
constexpr ACF_ENUM_VALUE_ENUM BALANCED{3};

/// What each single-value lookup answers, given defaults that no test assigns.
auto read_globals(ACF_SECTION_TYPE_ENUM section = ACF_SECTION_NONE) {
    return std::tuple(WRAPPER::get_global_bool_assignment(ACF_KEEP_NODE, true, section),
                      WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, -1, section),
                      WRAPPER::get_global_enum_assignment(ACF_PACK_STYLE, BALANCED, section),
                      WRAPPER::get_global_string_assignment(ACF_REGION_LABEL, "none", section),
                      WRAPPER::get_global_assignment_as_string(ACF_LOAD_LIMIT, "none", section),
                      WRAPPER::is_global_assignment_default_value(ACF_LOAD_LIMIT, section));
}

// The last element is true because a setting that was never assigned counts as having its default
// value.
const decltype(read_globals()) DEFAULTS{true, -1, BALANCED, "none", "none", true};

TEST_P(EitherFlow, AGlobalSettingGivesItsValueOrTheDefault) {
    // A value given to an entity must not show up in a global lookup.
    assign("alu", ACF_LOAD_LIMIT, "99");
    EXPECT_EQ(read_globals(), DEFAULTS);

    assign("", ACF_KEEP_NODE, "OFF");
    assign("", ACF_LOAD_LIMIT, "16");
    assign("", ACF_PACK_STYLE, "SPARSE");
    // An empty text is a value in its own right and must come back instead of "none".
    assign("", ACF_REGION_LABEL, "");
    const decltype(DEFAULTS) assigned{false, 16, SPARSE, "", "16", false};
    EXPECT_EQ(read_globals(), assigned);
    // With ddm the section makes no difference to the lookup. Without it, a section does not fall
    // back to the settings outside it.
    EXPECT_EQ(read_globals(ACF_SECTION_SYNTHESIS), ddm ? assigned : DEFAULTS);

    // With these flags on the new assignment, the setting counts as default again, although values
    // were assigned.
    assign("", ACF_LOAD_LIMIT, "8", 0, ASSIGNMENT_FLAGS::FLAG_ENUM{9});
    EXPECT_TRUE(WRAPPER::is_global_assignment_default_value(ACF_LOAD_LIMIT, ACF_SECTION_NONE));
}

TEST_F(Design, ASectionIsAScopeOfItsOwnAndAMissingProjectHasNoSettings) {
    ns.assign({ACF_LOAD_LIMIT, "1"});
    ns.find_or_add_section(ACF_SECTION_SYNTHESIS)->assign({ACF_LOAD_LIMIT, "2"});
    // The lookup's results hold exactly one int, so std::get can pick it by type.
    EXPECT_EQ(std::get<int>(read_globals()), 1);
    EXPECT_EQ(std::get<int>(read_globals(ACF_SECTION_SYNTHESIS)), 2);

    std::vector<std::string> values;
    facade.m_action_pt_inst = nullptr;
    // The first round has a facade without a project, the second no facade at all. Both must give
    // defaults and leave the list empty.
    for (CMP_FACADE* current : {&facade, static_cast<CMP_FACADE*>(nullptr)}) {
        ZCU_FACADE_UTIL::get_instance()->set_facade(current);
        EXPECT_EQ(read_globals(), DEFAULTS);
        EXPECT_EQ(read_globals(ACF_SECTION_SYNTHESIS), DEFAULTS);
        WRAPPER::get_global_multi_string_assignment(ACF_LOAD_LIMIT, values);
    }
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(Design, AStatementWithoutAValueReadsAsTheDefaultText) {
    WRAPPER::enable_ddm_flow(true);
    // The statement names a setting but carries no value. It exists, so the setting no longer
    // counts as default, but its text still falls back to the caller's.
    GTN_CONSTRAINT_STMT_MANAGER::get()
        .create(db, "set_global_assignment", "", 0)
        ->add_string_arg("-name", "LOAD_LIMIT");
    EXPECT_FALSE(WRAPPER::is_global_assignment_default_value(ACF_LOAD_LIMIT, {}));
    EXPECT_EQ(WRAPPER::get_global_assignment_as_string(ACF_LOAD_LIMIT, "none", {}), "none");
}

TEST_P(EitherFlow, EveryGlobalValueIsAppendedWithItsOrigin) {
    assign("", ACF_REGION_LABEL, "north", 0);
    assign("", ACF_LOAD_LIMIT, "4", 1);
    assign("", ACF_REGION_LABEL, "east", 2);
    // This number does not fit a signed 32-bit int and has to come back unchanged in the origin.
    // The repeated "north" is kept as well, since results are appended in order of assignment
    // without merging.
    assign("", ACF_REGION_LABEL, "north", 4000000000);

    std::vector<std::string> values = {"kept"};
    WRAPPER::get_global_multi_string_assignment(ACF_REGION_LABEL, values);
    EXPECT_THAT(values, ElementsAre("kept", "north", "east", "north"));

    std::vector<std::pair<std::string, std::string>> pairs = {{"kept", ""}};
    WRAPPER::get_global_multi_string_assignment_to_origin_map(ACF_REGION_LABEL, pairs);
    EXPECT_THAT(pairs, ElementsAre(Pair("kept", ""), Pair("north", "top.zsf:0"),
                                   Pair("east", "top.zsf:2"), Pair("north", "top.zsf:4000000000")));
}

TEST_P(EitherFlow, AnEntitysNameIsTriedInLowerCaseOnlyWhenItFindsNothing) {
    assign("alu", ACF_REGION_LABEL, "first");
    assign("alu", ACF_REGION_LABEL, "second");
    assign("ALU", ACF_REGION_LABEL, "upper");
    assign("ram", ACF_LOAD_LIMIT, "4");
    assign("", ACF_REGION_LABEL, "global");
    ns.find_or_add_component("sectionless");
    // "Alu" finds nothing as written and then succeeds as "alu", but only if case may be ignored.
    // "ALU" finds its own entry, so lower case is not tried. "ram" has only another setting, and
    // the global value does not fill in for it. "sectionless" exists without any assignment.
    const struct {
        const char* entity;
        bool case_sensitive;
        std::string value;
    } cases[] = {
        {"alu", true, "first"},  {"Alu", false, "first"}, {"Alu", true, "none"},
        {"ALU", false, "upper"}, {"ram", false, "none"},  {"sectionless", false, "none"},
    };
    for (const auto& c : cases) {
        // c is a reference into the array, so the difference of the addresses is the index of the
        // case.
        SCOPED_TRACE(&c - cases);
        const auto variable = ACF_REGION_LABEL;
        EXPECT_EQ(WRAPPER::get_entity_string_assignment(variable, c.entity, c.case_sensitive,
                                                        "none", &ns),
                  c.value);
        EXPECT_EQ(WRAPPER::entity_has_string_assignment(variable, c.entity, c.case_sensitive, &ns),
                  c.value != "none");
        std::map<std::string, std::string> origins;
        WRAPPER::get_entity_string_assignments_and_origins(variable, c.entity, c.case_sensitive,
                                                           origins, &ns);
        EXPECT_EQ(origins.empty(), c.value == "none");
    }
}

TEST_P(EitherFlow, AnEntitysValueMapsToItsLastOrigin) {
    assign("alu", ACF_REGION_LABEL, "north", 1);
    assign("alu", ACF_REGION_LABEL, "east", 2);
    assign("alu", ACF_REGION_LABEL, "north", 3);
    std::map<std::string, std::string> origins = {{"east", "replaced"}, {"west", "kept"}};
    WRAPPER::get_entity_string_assignments_and_origins(ACF_REGION_LABEL, "alu", true, origins, &ns);
    EXPECT_THAT(origins, ElementsAre(Pair("east", "top.zsf:2"), Pair("north", "top.zsf:3"),
                                     Pair("west", "kept")));
}

} // namespace
