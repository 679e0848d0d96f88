/*
 * Checks which database answers a lookup or takes a write, depending on three switches: the
 * data-model flow, the service and the netlist writer. The `Switches` fixture stores the same
 * settings, entity and file in four databases under different values, so that each answer names
 * its source. The remaining tests follow the service from creation to clearing, the device family,
 * and the errors raised when a link in the chain is missing. The switches are process-wide, so a
 * test that changes them in a loop has to reset them for each round.
 */
#include "tests/wrappers/design_fixture.h"

// GoogleTest joins tests and instantiations by suite name, so this also runs the `EitherFlow`
// tests of other source files linked into the same program. `Bool` yields false first, which is
// the hierarchy flow.
INSTANTIATE_TEST_SUITE_P(, EitherFlow, testing::Bool(),
                         [](const auto& flow) { return flow.param ? "DataModel" : "Hierarchy"; });

namespace {

/// Four databases that give every question a different answer.
class Switches : public Design {
protected:
    // The hierarchy answers "hierarchy" and 1, the others their own name and 2, 3 or 4. The
    // library of the entity and the name of the file carry the same mark, so objects can be told
    // apart as well as settings.
    Switches() {
        ns.assign({ACF_REGION_LABEL, "hierarchy"});
        ns.assign({ACF_LOAD_LIMIT, "1"});
        ns.find_or_add_component("top")
            ->find_or_add_section(ACF_SECTION_ENTITY)
            ->assign({ACF_REGION_LABEL, "hierarchy"});
        ns.add_entity("top", "hierarchy", HDB_DESIGN_UNIT::DU_NETLIST);
        ns.create_source_file("/hierarchy", HDB_SOURCE_FILE::TYPE_DESIGN);
        ns.add_chip()->set_device("hierarchy");
        fill(*db, "design", "2");
        fill(service_db, "service", "3");
        fill(writer_db, "writer", "4");
    }

    static void fill(DDM_DB& model, const std::string& name, const std::string& number) {
        HOST::add_assignment(model, "", ACF_REGION_LABEL, name);
        HOST::add_assignment(model, "", ACF_LOAD_LIMIT, number);
        HOST::add_assignment(model, "", ACF_TARGET_DEVICE, name);
        HOST::add_assignment(model, "top", ACF_REGION_LABEL, name);
        model.m_entities.add<GTN_ENTITY>("top", name);
        model.m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, '/' + name);
    }

    // These two are destroyed before the destructor of `Design` runs, so a test that makes handles
    // of their objects must clean up itself.
    DDM_DB service_db;
    DDM_DB writer_db;
};

// The table shows that the kinds of lookup differ. In the last row numbers and objects come from
// the service, plain strings and the device name from the writer, strings made from any assignment
// from the service again, and entity strings from the design. A service without the data-model
// flow changes nothing, as the second row shows.
TEST_F(Switches, SelectTheDatabaseOfEachLookup) {
    enum WRITER { OFF, ON_WITHOUT_DB, ON };
    const struct {
        bool ddm_flow, service;
        WRITER writer;
        int number;
        std::string objects, string, as_string, entity;
    } cases[] = {
        {false, false, OFF, 1, "hierarchy", "hierarchy", "hierarchy", "hierarchy"},
        {false, true, OFF, 1, "hierarchy", "hierarchy", "hierarchy", "hierarchy"},
        {false, false, ON_WITHOUT_DB, 1, "hierarchy", "hierarchy", "hierarchy", "hierarchy"},
        {false, false, ON, 1, "hierarchy", "writer", "writer", "hierarchy"},
        {true, false, OFF, 2, "design", "design", "design", "design"},
        {true, false, ON_WITHOUT_DB, 2, "design", "design", "design", "design"},
        {true, false, ON, 2, "design", "writer", "design", "design"},
        {true, true, OFF, 3, "service", "service", "service", "design"},
        {true, true, ON, 3, "service", "writer", "service", "design"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        WRAPPER::enable_ddm_flow(c.ddm_flow);
        if (c.service)
            serve(&service_db);
        // The writer counts only with both the flag and a database; with the flag alone the rows
        // expect the same answers as with the writer off.
        CDB_SNAW::m_using_ddm = c.writer != OFF;
        CDB_SNAW::m_ddm_db = c.writer == ON_WITHOUT_DB ? nullptr : &writer_db;

        EXPECT_EQ(WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, 0, {}), c.number);
        EXPECT_EQ(WRAPPER::get_global_string_assignment(ACF_REGION_LABEL, "", {}), c.string);
        EXPECT_EQ(WRAPPER::get_device_name(), c.string);
        EXPECT_EQ(WRAPPER::get_global_assignment_as_string(ACF_REGION_LABEL, "", {}), c.as_string);
        EXPECT_EQ(WRAPPER::get_entity_string_assignment(ACF_REGION_LABEL, "top", true, "", &ns),
                  c.entity);
        // This lookup takes neither the flow nor the service into account: the design's database
        // answers in each row.
        EXPECT_EQ(WRAPPER::get_asgn_infos_for_entity_assignment(ACF_REGION_LABEL, "top", true)
                      .at(0)
                      .get_string_value(),
                  "design");

        // The multi-value form ignores the writer, though the single-value form above reads it: in
        // the fourth row this gives "hierarchy" where the other gives "writer".
        std::vector<std::string> values;
        WRAPPER::get_global_multi_string_assignment(ACF_REGION_LABEL, values);
        EXPECT_THAT(values, ElementsAre(c.objects));
        EXPECT_EQ(WRAPPER::get_entity("top", "", true)->get_library(), c.objects);
        EXPECT_EQ(WRAPPER::get_all_entities(&ns, false).at(0)->get_library(), c.objects);
        EXPECT_EQ(WRAPPER::get_all_source_files(&ns, false).at(0)->get_filename(), '/' + c.objects);
        EXPECT_TRUE(WRAPPER::source_file_exists(&ns, '/' + c.objects, nullptr));

        // Later rows may run without a service, and `serve` is only called for those that want
        // one, so both the handles and the service are dropped after each round.
        WRAPPER::cleanup_wrappers();
        NIVRA_SYNTH_AS_SERVICE::clear();
    }
}

// A setting missing from the writer's database gives the default, not the "design" stored in the
// design's database. Even with that one closed no error is raised, as it isn't consulted.
TEST_F(Switches, TheNetlistWritersDatabaseIsReadAlone) {
    DDM_DB empty;
    CDB_SNAW::m_using_ddm = true;
    CDB_SNAW::m_ddm_db = &empty;
    WRAPPER::enable_ddm_flow(true);
    EXPECT_EQ(WRAPPER::get_global_string_assignment(ACF_REGION_LABEL, "none", {}), "none");
    DMS_MANAGER::get().close_db(design);
    EXPECT_EQ(WRAPPER::get_device_name(), "");
}

// Writing differs from reading: the writer is on throughout, yet its device stays "writer". The
// hierarchy takes the first name, the design's database the second, and the service, once there,
// the third.
TEST_F(Switches, TheDeviceIsWrittenWhereTheFlowSays) {
    const auto device_in = [](DDM_DB* model) {
        return gtn_get_global_asgn_info(model, ACF_TARGET_DEVICE)->get_string_value();
    };
    CDB_SNAW::m_using_ddm = true;
    CDB_SNAW::m_ddm_db = &writer_db;
    WRAPPER::set_device_name("first");
    WRAPPER::enable_ddm_flow(true);
    WRAPPER::set_device_name("second");
    serve(&service_db);
    WRAPPER::set_device_name("third");

    EXPECT_EQ((*ns.begin_chip())->get_device()->get_name(), "first");
    EXPECT_EQ(device_in(db), "second");
    EXPECT_EQ(device_in(&service_db), "third");
    EXPECT_EQ(device_in(&writer_db), "writer");
}

// A missing data model is an error for entities and the device but an empty list for source files.
TEST_F(Switches, WithoutADataModelSomeLookupsFindNothingAndTheRestReport) {
    WRAPPER::enable_ddm_flow(true);
    DMS_MANAGER::get().close_db(design);
    EXPECT_INTERNAL_ERROR(WRAPPER::get_all_entities(nullptr, false), NO_DATA_MODEL);
    EXPECT_INTERNAL_ERROR(WRAPPER::get_device_name(), NO_DATA_MODEL);
    EXPECT_THAT(WRAPPER::get_all_source_files(nullptr, false), IsEmpty());

    serve(&service_db);
    EXPECT_EQ(WRAPPER::get_all_entities(nullptr, false).size(), 1U);
    // The service database does hold a file, but with the design's database closed the list stays
    // empty, while the entities do come from the service.
    EXPECT_THAT(WRAPPER::get_all_source_files(nullptr, false), IsEmpty());
    // Compares addresses: what comes back is the one shared empty list, not just some list without
    // elements.
    EXPECT_EQ(&WRAPPER::get_asgn_infos_for_entity_assignment(ACF_REGION_LABEL, "top", false),
              &GTN_ASGN_CACHE::m_empty_infos);
    // The entity handle refers to `service_db`, which is gone before the fixture's own cleanup.
    WRAPPER::cleanup_wrappers();
}

TEST_F(Design, ServiceModeLastsFromCreateToClear) {
    DDM_DB service_db;
    NIVRA_SYNTH_AS_SERVICE::create();
    EXPECT_TRUE(WRAPPER::is_sas_flow());
    EXPECT_TRUE(NIVRA_SYNTH_AS_SERVICE::get()->get_missing_entity_error());
    // A service without a database hides the design's database instead of falling back on it.
    EXPECT_EQ(WRAPPER::get_ddm_db(), nullptr);
    NIVRA_SYNTH_AS_SERVICE::get()->set_ddm_db(&service_db);
    EXPECT_EQ(WRAPPER::get_ddm_db(), &service_db);

    NIVRA_SYNTH_AS_SERVICE::clear();
    EXPECT_EQ(NIVRA_SYNTH_AS_SERVICE::get(), nullptr);
    EXPECT_EQ(WRAPPER::get_ddm_db(), db);
    WRAPPER::set_dms_design({});
    EXPECT_INTERNAL_ERROR(WRAPPER::get_ddm_db(), NO_DATA_MODEL);

    // With the flag set by hand there is no service to clear, so the flag stays on and the lookup
    // fails for want of a service.
    WRAPPER::set_sas_flow(true);
    NIVRA_SYNTH_AS_SERVICE::clear();
    EXPECT_INTERNAL_ERROR(WRAPPER::get_ddm_db(), "NIVRA_SYNTH_AS_SERVICE::get()");
}

// Reads treat a null database as an empty one and return the default or null, while writes raise
// an internal error.
TEST_F(Design, AServiceWithoutADatabaseFindsNothingAndCannotWrite) {
    WRAPPER::enable_ddm_flow(true);
    serve(nullptr);
    EXPECT_EQ(WRAPPER::get_global_int_assignment(ACF_LOAD_LIMIT, 7, {}), 7);
    EXPECT_EQ(WRAPPER::get_entity("top", "", false), nullptr);
    EXPECT_INTERNAL_ERROR(WRAPPER::create_and_add_source_file(nullptr, "a", {}, nullptr), "db");
    EXPECT_INTERNAL_ERROR(
        WRAPPER::add_global_bool_assignment_with_properties(ACF_KEEP_NODE, true, {}, true), "stmt");
}

TEST_P(EitherFlow, TheFamilyComesFromTheFacadeOrInServiceModeFromItsSetting) {
    const auto families = [] {
        return std::pair(WRAPPER::get_user_family_enum(), WRAPPER::get_base_family_enum());
    };
    facade.m_family = DEV_FAMILY_HERON_LITE;
    serve(db);
    // In service mode the facade's family is ignored. A missing setting and an empty one both give
    // 55, whereas a name that is not known gives the unknown family.
    EXPECT_THAT(families(), Pair(55, 55));
    assign("", ACF_TARGET_FAMILY, "");
    EXPECT_THAT(families(), Pair(55, 55));
    assign("", ACF_TARGET_FAMILY, "Heron Lite");
    EXPECT_THAT(families(), Pair(DEV_FAMILY_HERON_LITE, DEV_FAMILY_HERON));
    assign("", ACF_TARGET_FAMILY, "Wren");
    EXPECT_THAT(families(), Pair(DEV_FAMILY_UNKNOWN, DEV_FAMILY_UNKNOWN));

    NIVRA_SYNTH_AS_SERVICE::clear();
    // The setting still says "Wren", but without the service the facade decides again.
    EXPECT_THAT(families(), Pair(DEV_FAMILY_HERON_LITE, DEV_FAMILY_HERON));
}

// The links are checked from the near end to the far one: first chip, its device, the action
// point, the facade. Each step removes or adds one thing, and reading and writing must name the
// same missing link.
TEST_F(Design, WhatIsMissingOnTheWayToTheDeviceIsNamed) {
    const auto expect_missing = [](const char* text) {
        EXPECT_INTERNAL_ERROR(WRAPPER::get_device_name(), text);
        EXPECT_INTERNAL_ERROR(WRAPPER::set_device_name("H10"), text);
    };
    expect_missing("hdb_chip != 0");
    ns.add_chip();
    // The second chip has a device, but only the first chip is asked.
    ns.add_chip()->set_device("not the first");
    expect_missing("device");

    facade.m_action_pt_inst = nullptr;
    expect_missing("action_pt_inst");
    EXPECT_INTERNAL_ERROR(WRAPPER::get_entity("top", "", true), "action_pt_inst");

    ZCU_FACADE_UTIL::get_instance()->set_facade(nullptr);
    expect_missing("facade");
    EXPECT_INTERNAL_ERROR(WRAPPER::get_base_family_enum(), "facade");
    EXPECT_INTERNAL_ERROR(WRAPPER::get_user_family_enum(), "facade");

    WRAPPER::enable_ddm_flow(true);
    // The data model changes a device assignment that is already there and doesn't create one;
    // this database has none.
    EXPECT_INTERNAL_ERROR(WRAPPER::set_device_name("H10"), "asgn_info_result");
}

} // namespace
