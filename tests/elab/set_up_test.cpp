/*
 * Tests how an elaboration context is set up, and the analyze info that shares its facade queries.
 * The fixture owns the context and the objects handed to it, and set_up(context) runs the ordinary
 * set-up where a test needs one as its starting point. The context tests move from an untouched
 * context, through initialize and initialize_for_ddm, to a second set-up that must drop results
 * but keep other state. The last tests compare option and assignment lookups in both classes, and
 * check the error raised by an elaborate overload that was not overridden.
 */
#include "nivra_system_export.h"
#include "platform/data_model_instances.h"
#include "platform/design_manager.h"
#include "tests/elab/context_fixture.h"

using testing::ElementsAre;

// Defined empty here so that the tests can make objects of these two types. The context is only
// asked to give their addresses back.
class CDB_SGATE_HIERARCHY {};
class DDMX_CONNECTIVITY_UTIL {};

namespace {

using ContextSetUp = CONTEXT_FIXTURE;
using AnalyzeInfo = CONTEXT_FIXTURE;

// Runs before any set-up. Plain queries answer with a default or null, while those that depend on
// something not yet given raise an internal error whose text names it.
TEST_F(ContextSetUp, ANewContextIsATopEntityThatNamesWhatItLacks) {
    EXPECT_TRUE(context.get_is_top_entity() && context.is_all_port_used());
    EXPECT_TRUE(context.get_generate_sgate_netlist());
    EXPECT_EQ(context.get_architecture(), nullptr);
    EXPECT_EQ(context.export_assignment(), nullptr);
    EXPECT_EQ(context.get_assignment(ACF_KEEP_NODE), nullptr);

    EXPECT_INTERNAL_ERROR(context.get_project_name(), "m_facade");
    EXPECT_INTERNAL_ERROR(context.get_source_components(), "m_action_pt_inst");
    EXPECT_INTERNAL_ERROR(context.get_parameter_value("W", 0, nullptr, nullptr), "entity");
    EXPECT_INTERNAL_ERROR(context.register_msg_location("a", nullptr), "m_msg_location_map");
    EXPECT_INTERNAL_ERROR(context.register_group_name("a", 0, {}), "m_group_name_map");
    EXPECT_INTERNAL_ERROR(context.generate_string_name("a", nullptr, nullptr, 0, 0, 0),
                          "string_table != 0");
}

TEST_F(ContextSetUp, ForTheHierarchyDatabase) {
    // A second namespace, apart from ns, so that the tuple below would show the action point and
    // the root cap being swapped.
    HDB_NAMESPACE root_cap;
    NIVRA_ENTITY* entity = entity_of_type(1);
    facade.m_project_name = "blinker";
    facade.m_project_path = FIO_PATH("/designs/blinker");
    context.initialize(entity, u1, &component, &locations, nullptr, &ns, table.get(), &facade,
                       nullptr, &root_cap);

    // The first two flags were true in a fresh context, so false here is the work of initialize.
    EXPECT_FALSE(context.get_is_top_entity() || context.is_all_port_used() ||
                 context.get_is_full_ddm_flow());
    EXPECT_EQ(
        std::tuple(context.get_entity(), context.get_action_pt_inst(), context.get_root_cap_inst()),
        std::tuple(entity, &ns, &root_cap));
    EXPECT_STREQ(context.get_architecture(), "rtl");
    EXPECT_EQ(context.get_project_name(), "blinker");
    EXPECT_EQ(context.get_project_path().str(), "/designs/blinker");
    EXPECT_EQ(context.get_source_components(), ns.get_source_components());

    // Releasing takes the schema out of the context, which has none afterwards. It is therefore
    // kept in a local and queried there.
    const auto schema = context.release_curr_comp_schema();
    EXPECT_EQ(schema->get_source_component(), ns.get_component("leaf", ""));
    EXPECT_EQ(context.get_curr_comp_schema(), nullptr);
}

// The first call gives nothing but the location map and the second nothing but the instance name,
// so the schema depends on the map alone. With no component to name, the schema still exists but
// its source component is null.
TEST_F(ContextSetUp, ThereIsASchemaExactlyWithALocationMap) {
    context.initialize(nullptr, nullptr, nullptr, &locations, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr);
    EXPECT_TRUE(context.get_is_top_entity());
    EXPECT_EQ(context.get_curr_comp_schema()->get_source_component(), nullptr);
    // Reuses the same context, so a schema left behind by the first call would be seen.
    context.initialize(nullptr, u1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    EXPECT_EQ(context.get_curr_comp_schema(), nullptr);
}

TEST_F(ContextSetUp, ForTheDataModelKeepsWhatOnlyTheOtherSetUpGives) {
    DDM_MODULE module(nullptr, "leaf", nullptr);
    DDMX_CONNECTIVITY_UTIL connectivity;
    CMP_FACADE running;
    set_up(context);
    // The facade is not passed to initialize_for_ddm, so the running one must be in place before
    // the loop.
    ZCU_FACADE_UTIL::get_instance()->set_facade(&running);

    // Null comes first and the module last: the context turns from top entity to not top, and the
    // checks after the loop see the state left by the call with a module.
    for (DDM_MODULE* given : {static_cast<DDM_MODULE*>(nullptr), &module}) {
        context.initialize_for_ddm(nullptr, given, nullptr, nullptr, table.get(), nullptr, nullptr,
                                   &connectivity);
        EXPECT_EQ(context.get_is_top_entity(), given == nullptr);
        EXPECT_EQ(context.get_ddm_module(), given);
    }
    EXPECT_TRUE(context.get_is_full_ddm_flow());
    EXPECT_EQ(context.get_facade(), &running);
    EXPECT_EQ(context.get_ddmx_conn_util(), &connectivity);
    // None of these was given to initialize_for_ddm; they are still the ones from set_up, as is
    // the schema below.
    EXPECT_EQ(std::tuple(context.get_iname(), context.get_sgate_comp()),
              std::tuple(u1, &component));
    EXPECT_NE(context.get_curr_comp_schema(), nullptr);

    set_up(context);
    EXPECT_FALSE(context.get_is_full_ddm_flow());
}

// Stores state of many kinds between two set-ups. The first group of checks lists what the second
// set-up must drop, the other what must survive it.
TEST_F(ContextSetUp, ASecondSetUpForgetsTheResultsButNotTheFrontEndsOwnState) {
    CDB_SGATE_HIERARCHY hierarchy;
    DDM_DB db;
    const DMS_DESIGN_HANDLE design = DMS_MANAGER::get().create_design("blinker");
    const std::list<const char*> ports = {"clk"};
    const std::list<NIVRA_PORT_ENTRY> entries = {{"clk", 1}};
    set_up(context);
    context.set_successful(true);
    context.set_flag(NIVRA_ELAB_INFO_CORE::MODE_CASE_PARAM_MATCH);
    // A flag that was not set has to stay false, or setting one flag would have switched on
    // another.
    EXPECT_FALSE(context.check_flag(NIVRA_ELAB_INFO_CORE::MODE{3}));
    context.set_sgate_hierarchy(&hierarchy);
    context.register_assignment("q", ACF_KEEP_NODE, "ON", &here);
    context.register_invalid_assignment("a", "1", &here, {}, nullptr);
    context.register_parser_only_assignment("a", "1", &here, nullptr);
    context.register_additional_source("a.design");
    context.register_additional_dependency("a.include");
    context.set_is_primitive();
    context.set_flow_state(7);
    context.set_processing_non_user_hier(true);
    context.set_ddm_db(&db);
    context.set_dms_design(design);
    context.add_new_ddm_module(nullptr);
    context.set_zdb_file_partition_assignment_cache({{"a", "b"}});
    context.set_used_port_list(&ports);
    // Hands the context the very list it returns. A setter that emptied its own list before
    // reading the argument would lose "clk", which the comparison with ports below would show.
    context.set_used_port_list(&context.get_used_port_list());
    context.set_port_entry_list(&entries);

    set_up(context);
    EXPECT_FALSE(context.is_successful() || context.has_additional_dependencies());
    EXPECT_FALSE(context.check_flag(NIVRA_ELAB_INFO_CORE::MODE_CASE_PARAM_MATCH));
    EXPECT_EQ(context.get_sgate_hierarchy(), nullptr);
    EXPECT_EQ(context.export_assignment(), nullptr);
    EXPECT_EQ(context.get_invalid_asgn_list(), nullptr);
    EXPECT_EQ(context.export_additional_source(), nullptr);
    EXPECT_EQ(context.get_parser_only_asgn_list(), nullptr);

    EXPECT_TRUE(context.get_is_primitive() && context.is_processing_non_user_hier());
    EXPECT_EQ(context.get_flow_state(), 7);
    EXPECT_EQ(context.get_ddm_db(), &db);
    EXPECT_EQ(context.get_dms_design().get_path(), "blinker");
    EXPECT_THAT(context.get_new_ddm_modules(), ElementsAre(nullptr));
    EXPECT_EQ(context.get_zdb_file_partition_assignment_cache().at("a"), "b");
    EXPECT_EQ(context.get_used_port_list(), ports);
    EXPECT_EQ(context.get_port_entry_list().size(), 1u);
    // The design belongs to the shared manager and not to this test, so it has to be removed by
    // hand.
    DMS_MANAGER::get().remove_design(design);
}

// Switches on one option bit at a time and asks all eight queries. With bit 5 only the first may
// say yes, with bit 26 the two about the XML interface file, and with bit 0 none.
TEST_F(AnalyzeInfo, EachOptionQueryHereAndInTheContextReadsItsOwnBit) {
    const NIVRA_ANALYZE_INFO info(nullptr, nullptr, nullptr, nullptr, nullptr, &facade, nullptr,
                                  nullptr, nullptr);
    set_up(context);
    // Entry by entry the bit for the query at the same place in answers, so the two arrays must
    // keep the same order and length.
    const unsigned int bits[] = {5, 6, 7, 8, 26, 9, 10, 26};
    for (unsigned int bit = 0; bit < 32; ++bit) {
        // Changes the facade after both objects were set up, so the queries must read it afresh.
        // The shifted literal is unsigned because bit goes up to 31.
        facade.m_options = CMP_FACADE::OPTIONS(1u << bit);
        const bool answers[] = {
            info.is_create_default_include_file(),   info.is_create_default_instantiation_file(),
            info.is_create_default_component_file(), info.is_create_default_symbol_file(),
            info.is_create_xml_interface_file(),     context.is_create_vhdl_file(),
            context.is_create_verilog_file(),        context.is_create_xml_interface_file()};
        for (std::size_t query = 0; query < std::size(bits); ++query)
            EXPECT_EQ(answers[query], bits[query] == bit) << "query " << query << ", bit " << bit;
    }
}

TEST_F(AnalyzeInfo, GlobalAssignmentsComeFromASectionOfTheFacadesNamespace) {
    std::list<NIVRA_SRC_FILE*> includes, dependents;
    const NIVRA_ANALYZE_INFO info(nullptr, nullptr, nullptr, &includes, &dependents, &facade,
                                  nullptr, nullptr, nullptr);
    EXPECT_EQ(std::tuple(info.get_includes(), info.get_dependents()),
              std::tuple(&includes, &dependents));
    set_up(context);
    ns.assign({ACF_BUILD_EFFORT, "LOW"});
    // The same variable gets a different value outside the section, so the text found tells which
    // place was searched.
    ns.find_or_add_section(ACF_SECTION_SYNTHESIS)->assign({ACF_BUILD_EFFORT, "HIGH"});

    // Compares the option pointers and not just their text: the info and the context must reach
    // the same stored option, or both return null.
    const auto value_in = [&](ACF_SECTION_TYPE_ENUM section) {
        const HDB_OPTION* option = info.get_global_assignment(section, ACF_BUILD_EFFORT);
        EXPECT_EQ(context.get_global_assignment(section, ACF_BUILD_EFFORT), option);
        return option ? option->get_string_value() : "none";
    };
    EXPECT_EQ(value_in(ACF_SECTION_SYNTHESIS), "HIGH");
    // LOW stands in the namespace itself, yet asking for no section does not find it.
    EXPECT_EQ(value_in(ACF_SECTION_NONE), "none");
    facade.m_action_pt_inst = nullptr;
    EXPECT_EQ(value_in(ACF_SECTION_SYNTHESIS), "none");
}

TEST(Elaborator, TheExtractFormIsAnInternalErrorUnlessOverridden) {
    // The using declaration is needed because the elaborate declared here would otherwise hide the
    // base overload that takes an extract info.
    struct FRONT_END : NIVRA_ANALYZER, NIVRA_ELABORATOR {
        using NIVRA_ELABORATOR::elaborate;
        bool analyze(NIVRA_ANALYZE_INFO*) override { return true; }
        bool elaborate(NIVRA_ELABORATE_INFO*) override { return true; }
    } front_end;

    // The cast selects the overload; a bare nullptr would fit both pointer types and be ambiguous.
    const HOST::INTERNAL_ERROR error =
        internal_error_of([&] { front_end.elaborate(static_cast<NIVRA_EXTRACT_INFO*>(nullptr)); });
    EXPECT_EQ(error.expression, "Elaborate function using Extract Info not implemented");
    EXPECT_EQ(error.file, "synth/h/nivra_system_export.h");
    // The reported line is compared exactly, so a change to it has to be made here as well.
    EXPECT_EQ(error.line, 291);
}

} // namespace
