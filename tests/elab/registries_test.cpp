#include "nivra_clone_info.h"
#include "nivra_sgate_netlist_info.h"
#include "tests/elab/context_fixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointee;
using testing::StrEq;

namespace {

class Registries : public CONTEXT_FIXTURE {
protected:
    Registries() { set_up(context, &groups, &defaults); }

    NIVRA_GROUP_NAME_MAP groups;
    DEFAULT_VALUES defaults;
};

TEST_F(Registries, AssignmentsGetInternedTextsAndACopyOfATextLocation) {
    MSG_LOCATION_SCHEMA drawing("drawing");
    context.register_assignment(std::string("q").c_str(), ACF_KEEP_NODE, "ON", nullptr);
    context.register_assignment("q", ACF_KEEP_NODE, "OFF", &drawing);
    context.register_entity_assignment(ACF_LOAD_LIMIT, std::string("4").c_str(), &here);

    RECORDS records = *context.export_assignment();
    const auto copy_of_here = testing::AllOf(
        testing::Ne(&here), testing::Property(&MSG_TEXT_LOCATION_SCHEMA::get_line, 12));
    EXPECT_THAT(
        records,
        ElementsAre(
            FieldsAre(nullptr, nullptr, interned("q"), ACF_KEEP_NODE, interned("ON"), nullptr),
            FieldsAre(nullptr, nullptr, interned("q"), ACF_KEEP_NODE, interned("OFF"), nullptr),
            FieldsAre(nullptr, nullptr, nullptr, ACF_LOAD_LIMIT, interned("4"), copy_of_here)));
    set_up(context);
    delete_locations(records);
}

TEST_F(Registries, MissingArgumentsAreReportedInOrder) {
    constexpr auto NONE = ACF_VARIABLE_NONE;
    EXPECT_INTERNAL_ERROR(context.register_assignment(nullptr, NONE, nullptr, nullptr),
                          "Name is empty");
    EXPECT_INTERNAL_ERROR(context.register_assignment("q", NONE, nullptr, nullptr),
                          "Assignment is empty");
    EXPECT_INTERNAL_ERROR(context.register_assignment("q", ACF_KEEP_NODE, nullptr, nullptr),
                          "Value is empty");
    EXPECT_INTERNAL_ERROR(context.register_entity_assignment(NONE, nullptr, nullptr),
                          "Assignment is empty");
    EXPECT_INTERNAL_ERROR(context.register_entity_assignment(ACF_KEEP_NODE, nullptr, nullptr),
                          "Value is empty");
    EXPECT_INTERNAL_ERROR(context.register_entity_assignment(ACF_KEEP_NODE, "ON", nullptr),
                          "Location is empty");
    EXPECT_INTERNAL_ERROR(context.register_relevant_parameter(nullptr, nullptr, NONE, true, true),
                          "param_name != 0");
    EXPECT_INTERNAL_ERROR(context.register_relevant_parameter("W", nullptr, NONE, true, true),
                          "value != 0");
    EXPECT_INTERNAL_ERROR(context.get_additional_dependencies_iter_begin(),
                          "m_additional_dependency_list != NULL");
    EXPECT_INTERNAL_ERROR(context.get_additional_dependencies_iter_end(),
                          "m_additional_dependency_list != NULL");
}

TEST_F(Registries, InvalidAndParserOnlyAssignmentsKeepNullsAndTheCallersLocation) {
    constexpr NIVRA_INVALID_ASSIGNMENT_REASON REASON{3};
    EXPECT_TRUE(context.register_invalid_assignment("a", "1", &here, REASON, nullptr));
    context.register_invalid_assignment("b", nullptr, nullptr, REASON, "x");
    context.register_parser_only_assignment("c", "2", &here, nullptr);
    context.register_parser_only_assignment("d", nullptr, nullptr, "y");
    EXPECT_THAT(*context.get_invalid_asgn_list(),
                ElementsAre(FieldsAre(interned("a"), interned("1"), &here, REASON, nullptr),
                            FieldsAre(interned("b"), nullptr, nullptr, REASON, interned("x"))));
    EXPECT_THAT(*context.get_parser_only_asgn_list(),
                ElementsAre(FieldsAre(interned("c"), interned("2"), &here, nullptr),
                            FieldsAre(interned("d"), nullptr, nullptr, interned("y"))));
}

TEST_F(Registries, AMessageLocationDeletesTheOtherOneThatItReplaces) {
    int deletions = 0;
    auto* first = new WATCHED<MSG_LOCATION_SCHEMA>(deletions, "first");
    auto* second = new MSG_LOCATION_SCHEMA("second");
    context.register_msg_location("q", first);
    context.register_msg_location("q", first);
    EXPECT_EQ(deletions, 0);
    context.register_msg_location(std::string("q").c_str(), second);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(locations, (NIVRA_MSG_LOCATION_MAP{{interned("q"), second}}));
}

TEST_F(Registries, AGroupIsReplacedButForItsTag) {
    context.register_group_name(std::string("bus").c_str(), 1, {{7, 0}});
    EXPECT_EQ(std::exchange(groups.at("bus").tag, 9), 0u);
    context.register_group_name("bus", 2, {{3, 0}, {1, 0}});
    context.register_group_name("BUS", 0, {});
    EXPECT_THAT(groups.at("bus"), FieldsAre(2, ElementsAre(std::pair(3, 0), std::pair(1, 0)), 9u));
    EXPECT_EQ(groups.size(), 2u);
}

TEST(Groups, CompareOnlyTheCountedRanges) {
    using GROUP = NIVRA_GROUP_TYPE;
    EXPECT_TRUE((GROUP{1, {{7, 0}, {1, 0}}, 1} == GROUP{1, {{7, 0}}, 2}));
    EXPECT_TRUE((GROUP{-1, {{7, 0}}} == GROUP{-1, {}}));
    EXPECT_FALSE((GROUP{0, {}} == GROUP{-1, {}}));
    EXPECT_FALSE((GROUP{2, {{7, 0}, {1, 0}}} == GROUP{2, {{7, 0}, {1, 1}}}));
    EXPECT_FALSE((GROUP{2, {{7, 0}, {1, 0}}} == GROUP{2, {{7, 0}}}));
}

TEST_F(Registries, SourcesAreExportedOnceAndDependenciesStay) {
    for (const char* name : {"a", "b", "a"}) {
        context.register_additional_source(name);
        context.register_additional_dependency(name);
    }
    const std::unique_ptr<std::list<std::string>> sources(context.export_additional_source());
    EXPECT_EQ(context.export_additional_source(), nullptr);
    context.register_additional_source("c");
    EXPECT_THAT(*sources, ElementsAre("a", "b", "a"));
    EXPECT_TRUE(context.has_additional_dependencies());
    EXPECT_EQ(std::list<std::string>(context.get_additional_dependencies_iter_begin(),
                                     context.get_additional_dependencies_iter_end()),
              *sources);
}

TEST_F(Registries, OnlyTheSchemaSeesAnUntypedParameterParsed) {
    const auto register_both = [&] {
        context.register_relevant_parameter("A", "H\"F\"", ACF_PARAMETER_UNKNOWN, true, false);
        context.register_relevant_parameter("B", "H\"F\"", ACF_PARAMETER_TEXT, false, true);
        const std::unique_ptr<NL_CLONE_INFO> record(context.get_clone_info());
        EXPECT_THAT(
            *record->m_relevant_param_list,
            ElementsAre(
                Pointee(FieldsAre(StrEq("A"), StrEq("H\"F\""), ACF_PARAMETER_UNKNOWN, true)),
                Pointee(FieldsAre(StrEq("B"), StrEq("H\"F\""), ACF_PARAMETER_TEXT, false))));
    };
    set_up(context);
    register_both();
    EXPECT_THAT(context.release_curr_comp_schema()->get_parameters(),
                ElementsAre(FieldsAre("A", "F", ACF_PARAMETER_UNSIGNED_HEX, true, false),
                            FieldsAre("B", "H\"F\"", ACF_PARAMETER_TEXT, false, true)));

    context.initialize_for_ddm(nullptr, nullptr, nullptr, nullptr, table.get(), nullptr, nullptr,
                               nullptr);
    register_both();
}

TEST_F(Registries, BoundaryPinsAndTheirDefaultsGrowInStep) {
    using VALUE = NIVRA_ELABORATE_INFO::DEFAULT_VALUE;
    CDB_SGATE_NETLIST netlist;
    CDB_SGATE_IO a("a"), b("b");
    context.insert_boundary_pin_from_lsb(&netlist, &a, VALUE{4}, true);
    context.insert_boundary_pin_from_lsb(&netlist, &b, VALUE{2}, false);

    auto& info = *netlist.get_info()->dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO();
    EXPECT_THAT(std::vector(info.begin_boundary_pin(), info.end_boundary_pin()),
                ElementsAre(&a, &b));
    EXPECT_TRUE(*info.begin_boundary_pin_is_buffer());
    EXPECT_THAT(defaults, ElementsAre(4, 2));

    set_up(context);
    EXPECT_INTERNAL_ERROR(context.insert_boundary_pin_from_lsb(nullptr, &a, {}, true),
                          "netlist != NULL");
    EXPECT_INTERNAL_ERROR(context.insert_boundary_pin_from_lsb(&netlist, &a, {}, true),
                          "m_default_value_list != NULL");
    netlist.set_info(std::make_unique<CDB_SGATE_NETLIST_INFO>());
    EXPECT_INTERNAL_ERROR(context.insert_boundary_pin_from_lsb(&netlist, &a, {}, true),
                          "netlist_info != NULL");
}

TEST_F(Registries, GeneratesNames) {
    const std::string long_name(5000, '%');
    const struct {
        const char *name, *scope, *suffix;
        int dimensions;
        std::string result;
    } cases[] = {
        {"a|b|c", "S", nullptr, 0, "a|b|S:c"},
        {"c", "S", "x", 1, "S:c[3]~x"},
        {"a|", "", "", 3, "a|:~"},
        {"n", nullptr, nullptr, 2, "n[-5][3]"},
        {"n", nullptr, "~", 0, "n~ "},
        {"n", nullptr, " ", 0, "n~ "},
        {nullptr, nullptr, nullptr, 1, "[3]"},
        {long_name.c_str(), nullptr, nullptr, 1, long_name + "[3]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(context.generate_string_name(c.name, c.scope, c.suffix, 3, -5, c.dimensions),
                  interned(c.result))
            << c.result;
}

TEST_F(Registries, AMessageIsPostedOnlyIfTheReportAcceptsItAndIsAlwaysDeleted) {
    int deletions = 0;
    HOST::set_suppressed(2, true);
    for (const unsigned int id : {1, 2}) {
        MSG_POST* message = new WATCHED<MSG_E>(deletions, nullptr);
        message->set_id(id);
        context.post_msg(&message);
        EXPECT_EQ(message, nullptr);
        context.post_msg(&message);
    }
    HOST::set_suppressed(2, false);
    EXPECT_EQ(take_ids(collector), "1");
    EXPECT_EQ(deletions, 2);
}

TEST_F(Registries, AnAssignmentIsLookedUpOnThisInstance) {
    ns.add_assignment({ACF_LOAD_LIMIT, "1"})->create_option(core);
    EXPECT_EQ(context.get_assignment(ACF_LOAD_LIMIT), nullptr);
    const HDB_OPTION* own = ns.add_assignment({ACF_LOAD_LIMIT, "2"})->create_option(u1);
    EXPECT_EQ(context.get_assignment(ACF_LOAD_LIMIT), own);
}

} // namespace
