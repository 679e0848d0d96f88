/*
 * Tests how files and entities are found, added and listed through the wrapper, and which handle
 * comes back. The tests put objects straight into a database with the fixture's helpers, call the
 * wrapper, and turn the handles back into objects to compare them. The sizes of the registry's
 * maps show whether a handle was made or reused. The last tests collect secure dependants, where
 * the netlist writer's switch decides between the databases and no handle is reused.
 */
#include "platform/general.h"
#include "tests/wrappers/design_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

// Takes a list or a hash set. The order in a set is not fixed, so results from one are compared
// without regard to order.
template <class HANDLES>
std::vector<std::string> filenames(const HANDLES& handles) {
    std::vector<std::string> names;
    for (NIVRA_SRC_FILE* handle : handles)
        names.push_back(handle->get_filename());
    return names;
}

// A file in the wanted library wins, then one without a library. "/b.design" exists only in
// "cells", so asking for "other" or for no library finds nothing. Names are matched with their
// case.
TEST_P(EitherFlow, AFileIsFoundInItsLibraryOrInNone) {
    void* plain = add_file("/a.design");
    void* in_cells = add_file("/a.design", "cells");
    add_file("/b.design", "cells");
    const struct {
        const char* name;
        const char* library;
        void* found;
    } cases[] = {
        {"/a.design", "cells", in_cells}, {"/a.design", "other", plain},
        {"/a.design", nullptr, plain},    {"/b.design", nullptr, nullptr},
        {"/b.design", "other", nullptr},  {"/A.design", nullptr, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object_of(WRAPPER::source_file_exists(&ns, c.name, c.library)), c.found)
            << &c - cases;
    // Three of the lookups succeed but only two files are involved, and the misses leave no handle
    // behind.
    EXPECT_EQ(registry.m_sf_wrps.size(), 2U) << "a file's handle is handed out again";

    // Deleting a handle takes it out of the registry but leaves the file, so the next lookup makes
    // a new handle for the same object.
    delete WRAPPER::source_file_exists(&ns, "/a.design", nullptr);
    EXPECT_EQ(object_of(WRAPPER::source_file_exists(&ns, "/a.design", nullptr)), plain);
}

TEST_F(Design, TheDataModelFindsAFileUnderThePathWhereItLies) {
    const std::string directory = std::filesystem::current_path().generic_string();
    const std::string path = directory + "/located.design";
    // The file has to exist on disk, since the short name is resolved by looking in the search
    // directories.
    std::ofstream(path).put('\n');
    HOST::set_search_directories({directory});
    WRAPPER::enable_ddm_flow(true);
    GTN_SOURCE_FILE* plain = add_ddm_file(path);
    GTN_SOURCE_FILE* in_cells = add_ddm_file(path, "cells");

    const auto find = [](const char* library) {
        NIVRA_SRC_FILE* handle = WRAPPER::source_file_exists(nullptr, "located.design", library);
        return handle ? handle->get_gtn_file() : nullptr;
    };
    // Nothing is stored as "located.design" yet, so the match comes from the full path, and from
    // the file without a library, as "other" has none.
    EXPECT_EQ(find("other"), plain);
    GTN_SOURCE_FILE* as_named = add_ddm_file("located.design");
    EXPECT_EQ(find("other"), as_named);
    // The library weighs more than the way the name was matched: the file in "cells" under the
    // full path beats `as_named`, which has the exact name but no library.
    EXPECT_EQ(find("cells"), in_cells);

    // The fixture doesn't reset the search directories, so they would carry over into later tests.
    HOST::set_search_directories({});
    std::filesystem::remove(path);
}

TEST_P(EitherFlow, AddingAFileAlwaysMakesAHandle) {
    const auto add = [&](const char* library) {
        return WRAPPER::create_and_add_source_file(&ns, "/a.gates", HDB_SOURCE_FILE::TYPE_NETLIST,
                                                   library);
    };
    NIVRA_SRC_FILE* first = add("cells");
    EXPECT_EQ(first->get_fio_type(), FIO_FILE_NETLIST);
    EXPECT_EQ(WRAPPER::source_file_exists(&ns, "/a.gates", "cells"), first);

    NIVRA_SRC_FILE* second = add("cells");
    EXPECT_NE(second, first);
    // The data model returns the existing object for the same name and library, the hierarchy
    // makes another one. The handle is new in both.
    EXPECT_EQ(object_of(second) == object_of(first), ddm);
    // The registry now leads from the object to the latest handle. In the data model that replaces
    // the first one.
    EXPECT_EQ(WRAPPER::find_base_sf_wrp(object_of(second)), second);
    EXPECT_EQ(add(nullptr)->get_library(), "");
}

TEST_P(EitherFlow, AFileAddedByPathGetsItsLibraryVariantAndFlags) {
    const auto add = [&](const char* library, const char* variant) {
        // The flags are bits 31 and 8, so the test also covers the top bit of the word.
        return WRAPPER::create_and_add_source_file(&ns, FIO_PATH("/project/a.include"),
                                                   FIO_FILE_INCLUDE, "./a.include", library,
                                                   variant, HDB_SOURCE_FILE::FLAGS(0x80000100));
    };
    NIVRA_SRC_FILE* file = add("cells", "fast");
    // The hierarchy keeps the unmodified name as passed in, while the data model derives it from
    // the path and the project directory and drops the "./".
    EXPECT_EQ(file->get_unmodified_filename(), ddm ? "a.include" : "./a.include");
    EXPECT_EQ(file->get_type(), HDB_SOURCE_FILE::TYPE_INCLUDE);
    EXPECT_EQ(file->get_library(), "cells");
    EXPECT_EQ(file->get_flag().get_word(), 0x80000100);
    EXPECT_EQ(ddm ? file->get_gtn_file()->get_variant() : file->get_hdb_file()->get_variant(),
              "fast");

    NIVRA_SRC_FILE* plain = add(nullptr, nullptr);
    // A null library and variant are accepted, and the file added this way answers even a lookup
    // in "cells".
    EXPECT_EQ(WRAPPER::source_file_exists(&ns, "/project/a.include", "cells"), plain);
}

// "alu" finds the lower-case entity although "ALU" was added first; "Alu" matches neither exactly
// and gets "ALU" when case is ignored. Unlike a file, an entity is not looked for outside the
// wanted library: "other" finds nothing.
TEST_P(EitherFlow, AnEntityIsFoundByItsExactNameFirst) {
    void* upper = add_entity("ALU", nullptr, "cells");
    void* lower = add_entity("alu", nullptr, "user");
    const struct {
        const char* name;
        const char* library;
        bool case_sensitive;
        void* found;
    } cases[] = {
        {"alu", "", false, lower},       {"Alu", "", false, upper},
        {"Alu", "", true, nullptr},      {"alu", "cells", false, upper},
        {"alu", "cells", true, nullptr}, {"alu", "other", false, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(object_of(WRAPPER::get_entity(c.name, c.library, c.case_sensitive)), c.found)
            << &c - cases;
    EXPECT_EQ(registry.m_ent_wrps.size(), 2U);
}

// The ".zsf" file and the entity that lies in it are left out of both lists, while an entity
// without a file stays in.
TEST_P(EitherFlow, ListsLeaveOutSettingsFilesAndReuseHandles) {
    void* settings = add_file("/top.zsf");
    add_entity("b", add_file("/b.design"));
    void* hidden = add_entity("hidden", settings);
    add_entity("fileless");
    add_entity("b", add_file("/b.design", "cells"));
    add_entity("a", add_file("/a.design"));

    const auto files = WRAPPER::get_all_source_files(&ns, false);
    EXPECT_THAT(filenames(files), ElementsAre("/b.design", "/b.design", "/a.design"));
    // The settings file is skipped only after a handle was made for it; the same holds for the
    // hidden entity below.
    EXPECT_TRUE(WRAPPER::find_base_sf_wrp(settings));
    // With true the data model drops the second file of the same name, here the one in "cells".
    // The hierarchy ignores the argument. Equal pointers also prove that the handles are reused.
    EXPECT_EQ(WRAPPER::get_all_source_files(&ns, true),
              (ddm ? std::vector{files.at(0), files.at(2)} : files));

    const auto all = WRAPPER::get_all_entities(&ns, false);
    std::string names;
    for (NIVRA_ENTITY* entity : all)
        names += entity->get_name() + ' ';
    EXPECT_EQ(names, "b fileless b a ");
    EXPECT_TRUE(WRAPPER::find_base_ent_wrp(hidden));
    // For entities the data model not only drops the second "b" but also returns them by name: a,
    // b, fileless.
    EXPECT_EQ(WRAPPER::get_all_entities(&ns, true),
              (ddm ? std::vector{all.at(3), all.at(0), all.at(1)} : all));
}

TEST_P(EitherFlow, OnlyTheHierarchyFlowNeedsANamespace) {
    std::map<std::string, std::string> origins;
    const std::function<void()> calls[] = {
        [] { WRAPPER::source_file_exists(nullptr, "a", nullptr); },
        [] { WRAPPER::create_and_add_source_file(nullptr, "a", {}, nullptr); },
        [] { WRAPPER::create_and_add_source_file(nullptr, FIO_PATH("a"), {}, "", "", "", {}); },
        [] { WRAPPER::get_all_entities(nullptr, false); },
        [] { WRAPPER::get_all_source_files(nullptr, false); },
        [] { WRAPPER::get_entity_string_assignment(ACF_KEEP_NODE, "a", true, "", nullptr); },
        [] { WRAPPER::entity_has_string_assignment(ACF_KEEP_NODE, "a", true, nullptr); },
        [&] {
            WRAPPER::get_entity_string_assignments_and_origins({}, "a", true, origins, nullptr);
        },
    };
    // In the data-model flow the namespace isn't used, so null must pass without an error in all
    // these calls.
    for (const auto& call : calls)
        EXPECT_INTERNAL_ERROR(call(), ddm ? "(none)" : "ns") << &call - calls;
}

TEST_P(EitherFlow, AModuleGivesDataModelHandles) {
    DDM_MODULE* bare = db->add_module("bare");
    // A module made without an entity has neither an entity nor a file to give.
    EXPECT_EQ(WRAPPER::get_nivra_entity(bare), nullptr);
    EXPECT_EQ(WRAPPER::get_nivra_source_file(bare), nullptr);

    auto* entity = db->m_entities.add<GTN_ENTITY>("alu");
    entity->set_source_file(add_ddm_file("alu.design"));
    DDM_MODULE* module = db->add_module("alu_8", entity);
    // The second round shows whether the handle is reused: in the data-model flow one remains
    // registered, in the hierarchy flow each call makes another.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(WRAPPER::get_nivra_entity(module)->get_gtn_entity(), entity);
        EXPECT_EQ(WRAPPER::get_nivra_source_file(module)->get_filename(), "alu.design");
    }
    EXPECT_EQ(registry.m_ent_wrps.size(), ddm ? 1U : 2U) << "mapped only in the data-model flow";
}

std::string located_message(NIVRA_ENTITY* entity) {
    MSG_E message(nullptr);
    message.fill_args("text");
    WRAPPER::add_entity_location_to_msg(&message, entity);
    return HOST::to_string(message.get_record());
}

TEST_F(Design, AMessageGetsTheLocationOfAnEntityThatHasOne) {
    NIVRA_ENTITY* hdb = new NIVRA_HDB_ENTITY(ns.add_entity("alu", "", {}));
    EXPECT_EQ(located_message(hdb), "Error (0): text");
    // The hierarchy handle is given a location of its own on the heap; the data-model handle below
    // ignores its argument, so a local will do there.
    hdb->set_location(new MSG_TEXT_LOCATION_SCHEMA("alu.design", 3, 7));
    EXPECT_EQ(located_message(hdb), "alu.design:3:7: Error (0): text");

    auto* entity = db->m_entities.add<GTN_ENTITY>("alu");
    NIVRA_ENTITY* gtn = new NIVRA_GTN_ENTITY(entity);
    MSG_TEXT_LOCATION_SCHEMA not_taken("elsewhere", 1, 1);
    gtn->set_location(&not_taken);
    EXPECT_EQ(located_message(gtn), "Error (0): text");
    entity->set_source_file(add_ddm_file("alu.design"));
    entity->set_file_lineno(12);
    // The data model builds the location from the entity's file and line, with the full path and
    // column 0.
    EXPECT_EQ(located_message(gtn), "/project/alu.design:12:0: Error (0): text");

    EXPECT_INTERNAL_ERROR(located_message(new NIVRA_GTN_ENTITY(nullptr)), "gtn_entity");
}

// The hierarchy is a chain of top, core and alu with one file each. Asking at core gives its own
// file and that of alu below it, but not that of top.
TEST_P(EitherFlow, SecureDependantsFollowTheNetlistWriterAndAreAlwaysNew) {
    HDB_INSTANCE_NAME* root = ns.add_instance(nullptr, "top", "top");
    HDB_INSTANCE_NAME* core = ns.add_instance(root, "core", "core");
    for (const auto& [iname, name] :
         {std::pair(root, "/top"), {core, "/core"}, {ns.add_instance(core, "alu", "alu"), "/alu"}})
        ns.get_file_dependencies()->add_secure_dependency(iname, ns.create_source_file(name, {}));
    DDM_MODULE* module = db->add_module("core");
    DDM_INSTANCE* instance = module->add_instance("alu", db->add_module("alu"));
    instance->get_module()->m_secure_dependencies = {add_ddm_file("/model")};

    ZTL_HASH_SET<NIVRA_SRC_FILE*> files;
    WRAPPER::get_secure_dependants(core, files);
    EXPECT_THAT(filenames(files), UnorderedElementsAre("/core", "/alu"));
    EXPECT_INTERNAL_ERROR(WRAPPER::get_secure_dependants({}, files), "iname");
    // With the writer off, the target must hold a hierarchy instance; a module in it raises the
    // exception of `std::variant`.
    EXPECT_THROW(WRAPPER::get_secure_dependants(module, files), std::bad_variant_access);

    // This switch alone decides, not the flow, so both runs of the test expect the same files.
    CDB_SNAW::m_using_ddm = true;
    for (const CDB_SNAW::TARGET& target :
         {CDB_SNAW::TARGET(), {core}, {instance}, {module}, {module}})
        WRAPPER::get_secure_dependants(target, files);
    // The module named twice gives "/model" twice, since each call makes a new handle. The files
    // of the first call stay, as the set is added to and not cleared.
    EXPECT_THAT(filenames(files), UnorderedElementsAre("/core", "/alu", "/model", "/model"));
    EXPECT_EQ(registry.m_sf_wrps.size(), 4U);
}

TEST_P(EitherFlow, TheSetOfSecureDependantsGrowsOnce) {
    constexpr unsigned int COUNT = 400;
    HDB_INSTANCE_NAME* root = ns.add_instance(nullptr, "top", "top");
    DDM_MODULE* module = db->add_module("top");
    for (unsigned int i = 0; i < COUNT; ++i) {
        ns.get_file_dependencies()->add_secure_dependency(root, ns.create_source_file("a", {}));
        module->m_secure_dependencies.push_back(add_ddm_file("a"));
    }
    CDB_SNAW::m_using_ddm = ddm;
    ZTL_HASH_SET<NIVRA_SRC_FILE*> files;
    WRAPPER::get_secure_dependants(ddm ? CDB_SNAW::TARGET(module) : root, files);
    EXPECT_EQ(files.size(), COUNT);
    // Room is made for the files plus a quarter: 400 / 4 * 5 = 500, and the bucket count is the
    // size derived from 500. Growing step by step could end at another size.
    EXPECT_EQ(files.bucket_count(), ztl_hash_50_percent_increase_size(COUNT / 4 * 5));
}

} // namespace
