#include "tests/wrappers/design_fixture.h"

#include <boost/variant/get.hpp>

namespace {

constexpr ASSIGNMENT_FLAGS::FLAG_ENUM GENERATED{5};

/// In both databases: a top with two cores, each with an ALU.
class Writers : public Design {
protected:
    Writers() {
        top->add_instance("left", core);
        top->add_instance("right", core);
        db->unfold(top);
    }

    GTN_CONSTRAINT_STMT* newest() const {
        return static_cast<GTN_CONSTRAINT_STMT*>(db->m_statements[db->m_statements.size() - 1]);
    }

    /// The paths of the instances on which the newest statement is in force.
    std::vector<std::string> reached() const {
        std::vector<std::string> paths;
        for (const auto& unfolded : db->m_unfolded_instances)
            for (const DDM_CONSTRAINT_STMT* statement : unfolded->m_applied)
                if (statement == newest())
                    paths.push_back(unfolded->get_full_name(nullptr, {}));
        return paths;
    }

    void create(CDB_SNAW::TARGET target, bool apply, const char* value = "8",
                ACF_VARIABLE_TYPE_ENUM variable = ACF_LOAD_LIMIT) {
        WRAPPER::create_new_assignment(target, ACF_SECTION_ENTITY, variable, value, apply,
                                       &created);
    }

    DDM_MODULE* top = db->add_module("top");
    DDM_MODULE* core = db->add_module("core_8", db->m_entities.add<GTN_ENTITY>("core"));
    DDM_INSTANCE* alu = core->add_instance("alu", db->add_module("adder"));
    HDB_INSTANCE_NAME* root = ns.add_instance(nullptr, "top", "top");
    HDB_INSTANCE_NAME* iname =
        ns.add_instance(ns.add_instance(root, "left", "core"), "alu", "adder");
    std::vector<GTN_CONSTRAINT_STMT*> created;
};

TEST_F(Writers, GlobalOnesNeedTheDataModelFlow) {
    CDB_SNAW::m_using_ddm = true;
    const std::function<void()> calls[] = {
        [] { WRAPPER::modify_existing_string_assignment_with_arguments(ACF_LOAD_LIMIT, {}); },
        [] { WRAPPER::add_global_string_assignment_with_arguments({}, "", {}, false, false); },
        [] { WRAPPER::add_global_bool_assignment_with_properties({}, true, {}, false); },
        [] { WRAPPER::clear_gtn_asgn_cache(); },
    };
    for (const auto& call : calls)
        EXPECT_INTERNAL_ERROR(call(), "NIVRA_DDM_WRAPPER::is_ddm_flow()") << &call - calls;
    EXPECT_EQ(db->m_statements.size(), 0U);
}

TEST_F(Writers, AGlobalTextIsMarkedAndAppliedOnlyWhenAsked) {
    WRAPPER::enable_ddm_flow(true);
    for (const bool mark : {false, true}) {
        const std::string value = mark ? "marked" : "applied";
        WRAPPER::add_global_string_assignment_with_arguments(ACF_REGION_LABEL, value,
                                                             {{"b", "2"}, {"a", "1"}}, mark, !mark);
        EXPECT_EQ(newest()->to_string(),
                  "set_global_assignment -name REGION_LABEL value " + value + " a 1 b 2");
        EXPECT_EQ(newest()->test_flag(GENERATED), mark);
        EXPECT_EQ(reached().size(), mark ? 0U : 5U);
        EXPECT_EQ(WRAPPER::get_global_string_assignment(ACF_REGION_LABEL, "", {}), value);
    }
}

TEST_F(Writers, AGlobalTruthValueGetsPropertiesAndNoMark) {
    WRAPPER::enable_ddm_flow(true);
    for (const bool value : {false, true}) {
        WRAPPER::add_global_bool_assignment_with_properties(ACF_KEEP_NODE, value, {{"by", "me"}},
                                                            !value);
        EXPECT_EQ(WRAPPER::get_global_bool_assignment(ACF_KEEP_NODE, !value, {}), value);
        EXPECT_EQ(newest()->get_arguments().size(), 2U);
        EXPECT_EQ(boost::get<std::string>(newest()->get_properties().at("by")), "me");
        EXPECT_FALSE(newest()->test_flag(GENERATED));
        EXPECT_EQ(reached().size(), value ? 0U : 5U);
    }
}

TEST_F(Writers, ModifyingSetsOrAddsArgumentsAndANewNameShowsOnceTheCacheIsCleared) {
    WRAPPER::enable_ddm_flow(true);
    const auto modify = WRAPPER::modify_existing_string_assignment_with_arguments;
    EXPECT_INTERNAL_ERROR(modify(ACF_REGION_LABEL, {}), "asgn_info_result");

    HOST::add_assignment(*db, "", ACF_REGION_LABEL, "north");
    modify(ACF_REGION_LABEL, {{"value", "4"}, {"note", "new"}, {"-name", "LOAD_LIMIT"}});
    EXPECT_EQ(newest()->to_string(), "set_global_assignment -name LOAD_LIMIT value 4 note new");
    EXPECT_EQ(WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, 0, {}), 0);
    WRAPPER::clear_gtn_asgn_cache();
    EXPECT_EQ(WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, 0, {}), 4);
}

TEST_F(Writers, ADataModelAssignmentReachesEveryOccurrenceOfItsTarget) {
    CDB_SNAW::m_using_ddm = true;
    const struct {
        CDB_SNAW::TARGET target;
        bool apply;
        std::vector<std::string> reached;
    } cases[] = {
        {core, false, {}},
        {core, true, {"top/left", "top/right"}},
        {alu, false, {}},
        {alu, true, {"top/left/alu", "top/right/alu"}},
    };
    std::vector<GTN_CONSTRAINT_STMT*> expected;
    for (const auto& c : cases) {
        create(c.target, c.apply);
        EXPECT_EQ(reached(), c.reached) << &c - cases;
        EXPECT_TRUE(newest()->test_flag(GENERATED));
        expected.push_back(newest());
    }
    EXPECT_EQ(created, expected);

    WRAPPER::enable_ddm_flow(true);
    EXPECT_EQ(WRAPPER::get_entity_string_assignment(ACF_LOAD_LIMIT, "core", true, "", nullptr),
              "8");
    EXPECT_EQ(WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, 0, {}), 0);
}

TEST_F(Writers, AnAssignmentOnAModuleReachesNoOtherModule) {
    CDB_SNAW::m_using_ddm = true;
    DDM_MODULE* board = db->add_module("board");
    board->add_instance("wide", db->add_module("core_16", core->get_entity()));
    board->add_instance("namesake",
                        db->add_module("core_8", db->m_entities.add<GTN_ENTITY>("core", "cells")));
    db->unfold(board);
    create(core, true);
    EXPECT_THAT(reached(), ElementsAre("top/left", "top/right"));

    WRAPPER::enable_ddm_flow(true);
    WRAPPER::add_global_string_assignment_with_arguments(
        ACF_LOAD_LIMIT, "8", {{"-owner", "core"}, {"-to", "core_16"}}, false, true);
    EXPECT_THAT(reached(), ElementsAre("board/wide"));
}

TEST_F(Writers, AHierarchyAssignmentIsKeptByTheRootAndAppliedToItsTarget) {
    const auto in_force = [&] { return iname->find_single_option(ACF_LOAD_LIMIT, ""); };
    create(iname, false, "4");
    EXPECT_EQ(in_force(), nullptr);
    EXPECT_EQ(WRAPPER::get_entity_string_assignment(ACF_LOAD_LIMIT, "top", true, "", &ns), "4");

    WRAPPER::enable_ddm_flow(true);
    create(iname, true, "8");
    ASSERT_TRUE(in_force());
    EXPECT_EQ(in_force()->get_int_value(), 8);
    EXPECT_EQ(in_force()->get_assignment()->get_fields().target, "left|alu");
    EXPECT_TRUE(in_force()->get_assignment()->test_flag(GENERATED, nullptr));
    EXPECT_THAT(created, IsEmpty());
}

TEST_F(Writers, AnAssignmentThatCannotBeAppliedStays) {
    EXPECT_INTERNAL_ERROR(create(iname, true, "many"), "generated_option != nullptr");
    const HDB_ASSIGNMENT* kept = root->get_source_component()
                                     ->find_or_add_section(ACF_SECTION_ENTITY)
                                     ->find_assignment(ACF_LOAD_LIMIT);
    EXPECT_TRUE(kept && kept->test_flag(GENERATED, nullptr));
}

TEST_F(Writers, AnUnfitTargetOrSettingIsReported) {
    const char* unsupported =
        "Calling NIVRA_DDM_WRAPPER::create_new_assignment for an unsupported SNAW underlying type";
    DDM_MODULE loose_module(nullptr, "loose", nullptr);
    DDM_INSTANCE loose_instance("loose", &loose_module);
    HDB_NAMESPACE rootless;
    HDB_INSTANCE_NAME stray(&rootless, nullptr, "stray", nullptr);
    HDB_INSTANCE_NAME homeless(nullptr, nullptr, "homeless", nullptr);
    const struct {
        bool ddm;
        CDB_SNAW::TARGET target;
        const char* error;
    } cases[] = {
        {true, {}, unsupported},
        {true, iname, unsupported},
        {true, db->m_unfolded_instances[0], unsupported},
        {true, static_cast<DDM_MODULE*>(nullptr), unsupported},
        {true, &loose_module, "ddm_db"},
        {true, &loose_instance, "ddm_db"},
        {true, core, "asgn != nullptr"},
        {true, alu, "asgn != nullptr"},
        {false, {}, "iname"},
        {false, static_cast<HDB_INSTANCE_NAME*>(nullptr), "iname"},
        {false, &homeless, "m_namespace"},
        {false, &stray, "root"},
        {false, iname, "asgn != nullptr"},
    };
    for (const auto& c : cases) {
        CDB_SNAW::m_using_ddm = c.ddm;
        EXPECT_INTERNAL_ERROR(create(c.target, true, "8", ACF_VARIABLE_NONE), c.error)
            << &c - cases;
    }
    EXPECT_THROW(create(core, true), std::bad_variant_access);
    EXPECT_THAT(created, IsEmpty());
}

TEST_F(Writers, DebugTextIsBuiltOnlyForAnEnabledLevel) {
    const auto lines_of = [](CDB_SNAW::TARGET target, MSG_D_LEVEL level) {
        DEBUG_COLLECTOR collector(level);
        WRAPPER::create_new_assignment(target, {}, ACF_REGION_LABEL, "{}%s", true, nullptr);
        return collector.take_debug_lines();
    };
    EXPECT_THAT(lines_of(iname, MSG_D_VERBOSE), ElementsAre("Added string assignment on left|alu"));

    CDB_SNAW::m_using_ddm = true;
    EXPECT_THAT(lines_of(alu, MSG_D_BRIEF), IsEmpty());
    EXPECT_EQ(db->m_texts_built, 0U);

    const std::string start = "assign_locally -name REGION_LABEL value {}%s";
    const std::string applying = "Applying assignment " + start + " -to alu on unfolded instance ";
    EXPECT_THAT(lines_of(alu, MSG_D_NORMAL),
                ElementsAre("Creating new assignment on DDM Instance (" + start + " -to alu)",
                            applying + "top|left|alu", applying + "top|right|alu"));
    EXPECT_EQ(db->m_texts_built, 5U);
    EXPECT_THAT(
        lines_of(core, MSG_D_VERBOSE),
        ElementsAre("Creating new assignment on DDM Module (" + start + " -owner core -to core_8)",
                    "Added string assignment on core_8"));
}

} // namespace
