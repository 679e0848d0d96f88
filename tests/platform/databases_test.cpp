/*
 * Tests the stand-alone behaviour of the design manager, the hierarchy database and the data
 * model. The manager test follows a design through opening and closing and records the signals.
 * The others fill small databases by hand and check lookups by name, the walk over secure
 * dependencies, and how parameters are searched, typed and stored.
 */
#include "platform/data_model_instances.h"
#include "platform/design_manager.h"
#include "platform/hierarchy_db.h"
#include "platform/identity_files.h"
#include "platform/parameters.h"

#include "tests/support/test_support.h"

namespace {

TEST(DesignManager, NotifiesWhileTheDataModelIsOpen) {
    DMS_MANAGER& manager = DMS_MANAGER::get();
    const DMS_DESIGN_HANDLE design = manager.create_design("chip");
    std::string events;
    DMS_DDM_HANDLE kept;
    // Makes one slot for each event. The event is captured by value, because a reference to the
    // parameter would dangle once the outer lambda returns.
    const auto noting = [&](const char* event) {
        return [&, event](const DMS_DDM_HANDLE& model) {
            // Holds for both signals, so a slot for closing can still use the data model.
            EXPECT_TRUE(design.ddm_db_available() && model.get_ddm_db() == design.get_ddm_db());
            events += event;
            kept = model;
        };
    };
    // Scoped, so that the slots leave the shared manager before the locals they refer to are gone.
    const boost::signals2::scoped_connection connections[] = {
        manager.ddm_db_opened.connect(noting("opened ")),
        manager.ddm_db_closing.connect(noting("closing"))};

    EXPECT_FALSE(design.is_db_open());
    // Opening without a data model counts as open but is not announced, and neither is its
    // closing.
    manager.open_db(design, nullptr);
    EXPECT_TRUE(design.is_db_open() && !design.ddm_db_available());
    manager.close_db(design);
    EXPECT_EQ(events, "");

    manager.open_db(design, std::make_unique<DDM_DB>());
    manager.close_db(design);
    // The handle kept from the last signal does not keep the data model alive, while the design
    // stays valid until it is removed.
    EXPECT_TRUE(kept.expired() && design.is_valid() && !design.is_db_open());
    manager.remove_design(design);
    EXPECT_TRUE(design.expired());
    EXPECT_EQ(events, "opened closing");
}

// Looks up after each addition, so an index built by the first search must take in entities that
// come later. The name searched is spelled like none of them and finds them all, both entities
// called "alu" included, in the order they were added.
TEST(Names, BothDatabasesFindLaterEntitiesAndKeepTheirOrder) {
    HDB_NAMESPACE ns;
    DDM_DB db;
    std::list<HDB_ENTITY*> hdb_added;
    std::list<GTN_ENTITY*> gtn_added;
    for (const char* name : {"alu", "ALU", "alu", "Alu"}) {
        hdb_added.push_back(ns.add_entity(name, "", {}));
        gtn_added.push_back(db.m_entities.add<GTN_ENTITY>(name));
        ns.add_entity("other", "", {});
        db.m_entities.add<GTN_ENTITY>("other");

        std::list<HDB_ENTITY*> hdb_found;
        std::list<GTN_ENTITY*> gtn_found;
        ns.find_entity("aLU", false, nullptr, &hdb_found);
        GTN_ENTITY_MANAGER::get().find_entity(&db, "aLU", false, nullptr, &gtn_found);
        EXPECT_EQ(hdb_found, hdb_added);
        EXPECT_EQ(gtn_found, gtn_added);
    }
}

// The second file has the same two names the other way round, so each name fits both files and the
// one created first must win.
TEST(Names, TheHierarchyFindsTheFirstFileUnderEitherOfItsNames) {
    HDB_NAMESPACE ns;
    const auto add = [&](const char* path, const char* as_written) {
        return ns.create_source_file(FIO_PATH(path), {}, as_written, nullptr, nullptr, {});
    };
    HDB_SOURCE_FILE* first = add("/a", "/b");
    add("/b", "/a");
    for (const char* name : {"/a", "/b"})
        EXPECT_EQ(ns.find_source_file(name, nullptr, nullptr), first) << name;
}

TEST(SecureDependencies, AModuleIsVisitedOnceHoweverManyPathsLeadToIt) {
    DDM_DB db;
    DDM_MODULE* top = db.add_module("leaf");
    top->m_secure_dependencies = {db.m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, "a")};
    // Each level holds two instances of the level below, which makes 2^60 paths down to the leaf.
    // The test can only finish if a module that was visited is not entered again.
    for (int level = 0; level < 60; ++level) {
        // Makes the new module the top and returns the old one, which becomes its child.
        DDM_MODULE* below = std::exchange(top, db.add_module("level"));
        top->add_instance("left", below);
        top->add_instance("right", below);
    }
    EXPECT_EQ(GTN_SOURCE_FILE_DEPENDENCIES::get_secure_dependencies(top, false).size(), 1U);
    EXPECT_EQ(GTN_SOURCE_FILE_DEPENDENCIES::get_secure_dependencies(top, true).size(), 0U);
}

TEST(Parameters, EachModeSearchesItsOwnPlaces) {
    HDB_NAMESPACE ns;
    HDB_INSTANCE_NAME* root = ns.add_instance(nullptr, "top", "top");
    HDB_INSTANCE_NAME* core = ns.add_instance(root, "core", "core");
    // Gives one character for each mode, in the order of the list, with "-" where nothing is
    // found. The value 1 in the namespace gives "11-". With 2 on the parent it becomes "21-",
    // since only the inherited search looks there and it prefers the parent to the global value. A
    // value on core itself wins in all three.
    const auto found = [&] {
        std::string values;
        for (const auto mode : {HDB_PARAMETER::SEARCH_INHERITED,
                                HDB_PARAMETER::SEARCH_OWN_OR_GLOBAL, HDB_PARAMETER::SEARCH_OWN}) {
            const HDB_OPTION* option = HDB_PARAMETER::get_option(core, "WIDTH", mode);
            values += option ? option->get_string_value() : "-";
        }
        return values;
    };
    HOST::add_parameter(*core, {"DEPTH", "0"});
    EXPECT_EQ(found(), "---");
    HOST::add_parameter(ns, {"WIDTH", "1"});
    EXPECT_EQ(found(), "11-");
    HOST::add_parameter(*root, {"WIDTH", "2"});
    EXPECT_EQ(found(), "21-");
    EXPECT_EQ(HOST::add_parameter(*core, {"WIDTH", "3"})->get_fields().target, "core");
    EXPECT_EQ(found(), "333");
}

// A letter with a quoted text names the type, and a sign at the front of the number makes it
// signed. The minus in 1.5e-3 belongs to the exponent and does not count. In B" one quote cannot
// both open and close, so the whole is plain text, as is a lone minus.
TEST(Parameters, ATextShowsItsType) {
    const struct {
        const char* text;
        const char* value;
        ACF_VARIABLE_TYPE_ENUM type;
    } cases[] = {
        {"SH\"1F\"", "1F", ACF_PARAMETER_SIGNED_HEX},
        {"B\"\"", "", ACF_PARAMETER_UNSIGNED_BIN},
        {"B\"", "B\"", ACF_PARAMETER_TEXT},
        {"D\"7\"", "7", ACF_PARAMETER_UNSIGNED_DEC},
        {"D\"-7\"", "-7", ACF_PARAMETER_SIGNED_DEC},
        {"F\"1.5e-3\"", "1.5e-3", ACF_PARAMETER_UNSIGNED_REAL},
        {"F\"+1.5\"", "+1.5", ACF_PARAMETER_SIGNED_REAL},
        {"E\"-idle\"", "-idle", ACF_PARAMETER_E_LITERAL},
        {"P\"5 ns\"", "5 ns", ACF_PARAMETER_P_LITERAL},
        {"12", "12", ACF_PARAMETER_UNSIGNED_DEC},
        {"-12", "-12", ACF_PARAMETER_SIGNED_DEC},
        {"-", "-", ACF_PARAMETER_TEXT},
        {"", "", ACF_PARAMETER_TEXT},
    };
    for (const auto& c : cases) {
        // Starts with a text that no case expects, so a value left unwritten would show, even
        // where the result is empty.
        std::string value = "before";
        EXPECT_EQ(HDB_PARAMETER::get_parsed_value_and_type(c.text, &value), c.type) << c.text;
        EXPECT_EQ(value, c.value);
    }
}

TEST(Parameters, TheDataModelKeepsThemByNameByPositionAndForTheTop) {
    DDM_DB db;
    DDM_MODULE* module = db.add_module("core");
    module->m_named_parameters = {{"DEPTH", std::nullopt, ACF_PARAMETER_TEXT}};
    module->m_ordered_parameters = {{"WIDTH", "8", ACF_PARAMETER_SIGNED_DEC}};

    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
    std::string name;
    // The parameter exists without a value: nothing is returned, but the type is still set.
    EXPECT_FALSE(gtn_get_rtl_parameter(module, "DEPTH", type, false, nullptr).has_value());
    // With a single parameter only position 0 exists. The positions on either side give nothing
    // and leave the type as the call before set it.
    for (const int outside : {-1, 1})
        EXPECT_FALSE(gtn_get_ordered_parameter(module, outside, type, true, &name).has_value());
    EXPECT_EQ(type, ACF_PARAMETER_TEXT);
    EXPECT_EQ(gtn_get_ordered_parameter(module, 0, type, true, &name).value(), "8");
    EXPECT_EQ(name, "WIDTH");

    HOST::add_parameter(db, "LOAD_LIMIT", "1");
    HOST::add_parameter(db, "LOAD_LIMIT", "2");
    HOST::add_assignment(db, "", ACF_LOAD_LIMIT, "3");
    // Of two parameters with the same name the later one answers. The assignment of 3 is kept
    // apart from them, so the count below is 1.
    EXPECT_EQ(gtn_get_global_parameter_asgn_info(&db, "LOAD_LIMIT").value().get_int_value(), 2);
    EXPECT_EQ(gtn_get_global_asgn_infos(&db, ACF_LOAD_LIMIT).size(), 1U);
}

} // namespace
