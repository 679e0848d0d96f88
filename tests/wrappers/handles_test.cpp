/*
 * Tests the handles themselves, in both forms, without going through the lookups for most of it. A
 * value set through one handle is read through a second handle of the same object, which shows
 * that it lies in the database and not in the handle. Further tests cover the flag word, the link
 * from an entity handle to a file handle and what happens when that file handle is deleted. Where
 * the two forms behave differently, the expected value is chosen by `ddm`.
 */
#include "tests/wrappers/design_fixture.h"

namespace {

/// Only ever compared: the handles never look into an elaborator.
NIVRA_ELABORATOR* elaborator_at(int& place) {
    return reinterpret_cast<NIVRA_ELABORATOR*>(&place);
}

TEST_P(EitherFlow, AFileHandleReadsAndChangesTheDatabasesFile) {
    void* file = add_file("/project/rtl/alu.design", "cells");
    NIVRA_SRC_FILE* writer = file_handle(file);
    writer->set_fio_user_type(FIO_FILE_NETLIST);
    writer->set_analyze_order(-3);
    writer->set_include_files("a.include b.include");
    writer->set_vipp_core_id(7);
    writer->set_vipp_source_core_ids({8, 9});
    // Only the hierarchy takes a new library. In the data model the call has no effect, and the
    // reader below still sees "cells".
    writer->set_library("other");
    EXPECT_TRUE(writer->add_argument(ACF_ARGUMENT_DIALECT, "strict"));
    // Adding the same argument twice succeeds in the data model and is refused by the hierarchy.
    EXPECT_EQ(writer->add_argument(ACF_ARGUMENT_DIALECT, "strict"), ddm);
    // The core ids are checked, and the checksum set, on the object itself, so there is one block
    // for each form.
    if (GTN_SOURCE_FILE* gtn = writer->get_gtn_file()) {
        EXPECT_EQ(gtn->get_vipp_core_id(), 7U);
        EXPECT_THAT(gtn->get_vipp_source_core_ids(), ElementsAre(8, 9));
        gtn->set_checksum("c0ffee");
    }
    if (HDB_SOURCE_FILE* hdb = writer->get_hdb_file()) {
        EXPECT_EQ(hdb->m_vipp_core_id, 7U);
        EXPECT_THAT(hdb->m_vipp_source_core_ids, ElementsAre(8, 9));
        hdb->set_md5_digest("c0ffee");
    }

    NIVRA_SRC_FILE* reader = file_handle(file);
    EXPECT_EQ(reader->get_filename(), "/project/rtl/alu.design");
    // The data model gives the path relative to the project directory: "/project/rtl/alu.design"
    // becomes "rtl/alu.design". The hierarchy was given no unmodified name and returns the full
    // one.
    EXPECT_EQ(reader->get_unmodified_filename(), ddm ? "rtl/alu.design" : reader->get_filename());
    EXPECT_EQ(reader->get_library(), ddm ? "cells" : "other");
    EXPECT_EQ(reader->get_type(), HDB_SOURCE_FILE::TYPE_DESIGN);
    EXPECT_EQ(reader->get_fio_type(), FIO_FILE_DESIGN);
    // The user type is kept beside the type: the file is still a design file although the user
    // type says netlist.
    EXPECT_EQ(reader->get_fio_user_type(), FIO_FILE_NETLIST);
    EXPECT_EQ(reader->get_analyze_order(), -3);
    EXPECT_EQ(reader->get_include_files(), "a.include b.include");

    std::string text;
    EXPECT_TRUE(reader->get_fullpath(&text));
    EXPECT_EQ(text, "/project/rtl/alu.design");
    EXPECT_TRUE(reader->get_argument_value(ACF_ARGUMENT_DIALECT, text));
    EXPECT_FALSE(reader->get_argument_value(ACF_ARGUMENT_OWNER, text));
    // A missing argument leaves the output untouched, so the value of the call before is still
    // there.
    EXPECT_EQ(text, "strict");
    // A null target is allowed and ignored.
    reader->get_md5_digest(nullptr);
    reader->get_md5_digest(&text);
    EXPECT_EQ(text, "c0ffee");

    NIVRA_SRC_FILE* nameless = file_handle(add_file(""));
    // Unlike a missing argument, a missing path does clear the output, which held "c0ffee".
    EXPECT_FALSE(nameless->get_fullpath(&text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(nameless->get_library(), "");
}

TEST_P(EitherFlow, EachFlagBitMeansOneThing) {
    NIVRA_SRC_FILE* file = file_handle(add_file("a.design"));
    // Each round clears its bit at the end, so the whole word can be compared: bit 5 gives 32 and
    // makes a compiler file, and nothing else.
    for (unsigned char bit = 0; bit < 32; ++bit) {
        // The plus turns the character type into an int, so the trace shows a number.
        SCOPED_TRACE(+bit);
        EXPECT_FALSE(file->test_flag(bit));
        file->set_flag(bit);
        EXPECT_TRUE(file->test_flag(bit));
        EXPECT_EQ(file->get_flag().get_word(), 1U << bit);
        EXPECT_EQ(file->is_compiler_file(), bit == 5 || bit == 12);
        EXPECT_EQ(file->is_encrypted_file(), bit == 8 || bit == 13);
        EXPECT_EQ(file->is_ip_generated_file(), bit == 18);
        file->clear_flag(bit);
    }
    // Bits from 32 on lie outside the word and are ignored; they don't wrap round to bit 0.
    file->set_flag(32);
    EXPECT_EQ(file->get_flag().get_word(), 0U);
}

TEST_P(EitherFlow, FlagsAreAdoptedWholeAndOnlyFromTheSameForm) {
    NIVRA_SRC_FILE* file = file_handle(add_file("a.design"));
    NIVRA_SRC_FILE* other = file_handle(add_file("b.design"));
    file->set_flag(1);
    other->set_flag(31);
    file->adopt_flags(other);
    // Bit 1 is gone: the word is replaced, not merged.
    EXPECT_EQ(file->get_flag().get_word(), 1U << 31);

    const char* invalid = ddm ? "Invalid other GTN_SOURCE_FILE object to adopt flags!"
                              : "Invalid other HDB_SRC_FILE object to adopt flags!";
    EXPECT_INTERNAL_ERROR(file->adopt_flags(nullptr), invalid);
    EXPECT_INTERNAL_ERROR(file->adopt_flags(foreign_file_handle("a.design")), invalid);
    // A second handle of the same file counts as the file itself. The hierarchy refuses that,
    // while the data model raises no error.
    EXPECT_INTERNAL_ERROR(file->adopt_flags(file_handle(object_of(file))),
                          ddm ? "(none)" : "&sf != this");
}

TEST_P(EitherFlow, AnEntityHandleTellsNameLibraryAndType) {
    NIVRA_ENTITY* alu =
        entity_handle(add_entity("alu", nullptr, "cells", HDB_DESIGN_UNIT::TYPE{5}));
    EXPECT_EQ(alu->get_name(), "alu");
    EXPECT_EQ(alu->get_library(), "cells");
    EXPECT_EQ(alu->get_type(), 5);
    EXPECT_STREQ(alu->get_type_string(), ddm ? "netlist entity" : "Netlist");

    // Type 5 is the last with a name. Larger numbers are stored and returned unchanged, and only
    // asking for their name is an error, in the hierarchy alone.
    for (const int type : {6, 200}) {
        NIVRA_ENTITY* odd =
            entity_handle(add_entity("odd", nullptr, "", HDB_DESIGN_UNIT::TYPE{type}));
        EXPECT_EQ(odd->get_type(), type);
        EXPECT_INTERNAL_ERROR(odd->get_type_string(), ddm ? "(none)" : "m_type < MAX_DU_TYPE");
    }
}

TEST_P(EitherFlow, AnEntityHandleKeepsOneHandleOfItsFile) {
    void* entity = add_entity("alu");
    NIVRA_ENTITY* first = entity_handle(entity);
    // An entity without a file makes no file handle, and the null is not remembered: the same
    // handle finds the file later on.
    EXPECT_EQ(first->get_file(), nullptr);
    EXPECT_THAT(registry.m_sf_wrps, IsEmpty());

    NIVRA_SRC_FILE* file = file_handle(add_file("alu.design"));
    NIVRA_ENTITY* second = entity_handle(entity);
    second->set_source_file(file);
    // A handle of the other form is refused, and the file set before stays in place.
    EXPECT_INTERNAL_ERROR(second->set_source_file(foreign_file_handle("alu.design")),
                          ddm ? "gtn_f" : "hdb_f");
    EXPECT_EQ(second->get_file(), file);

    NIVRA_SRC_FILE* own = first->get_file();
    // The first handle was never given `file`, so it makes its own for the same object and then
    // keeps it.
    EXPECT_NE(own, file);
    EXPECT_EQ(object_of(own), object_of(file));
    EXPECT_EQ(first->get_file(), own);
    delete first;
    // The entity handle doesn't own its file handle, which stays registered after the deletion.
    EXPECT_EQ(registry.m_sf_wrps.count(own), 1U);
}

TEST_P(EitherFlow, NoEntityHandleKeepsAFileHandleThatWasDeleted) {
    void* file = add_file("/a.design");
    add_entity("alu", file);
    add_entity("other", add_file("/b.design"));
    const auto listed = WRAPPER::get_all_entities(&ns, false);
    NIVRA_SRC_FILE* unrelated = listed.at(1)->get_file();
    NIVRA_ENTITY* sharing = entity_handle(add_entity("sharing"));
    // Now two entity handles keep the same file handle, and deleting it must reach both.
    sharing->set_source_file(listed.at(0)->get_file());

    delete WRAPPER::source_file_exists(&ns, "/a.design", nullptr);
    for (NIVRA_ENTITY* entity : {listed.at(0), sharing}) {
        NIVRA_SRC_FILE* renewed = entity->get_file();
        // Looks up the address only and stops the test if it is stale, before the next line reads
        // through the pointer.
        ASSERT_EQ(registry.m_sf_wrps.count(renewed), 1U);
        EXPECT_EQ(object_of(renewed), file);
    }
    EXPECT_EQ(listed.at(1)->get_file(), unrelated);
}

// The hierarchy handle passes on the elaborator of its entity and does not take the one it is
// given. The data-model handle stores it, so a copy has the value of the moment it was made: null
// before the call, the given one after the assignment.
TEST_F(Design, TheElaboratorLiesInTheHierarchyEntityOrInTheDataModelHandle) {
    int own = 0;
    int given = 0;
    HDB_ENTITY* entity = ns.add_entity("alu", "", {});
    entity->set_elaborator(elaborator_at(own));
    NIVRA_ENTITY* hdb = new NIVRA_HDB_ENTITY(entity);
    hdb->set_elaborator(elaborator_at(given));
    EXPECT_EQ(hdb->get_elaborator(), elaborator_at(own));

    auto* gtn = new NIVRA_GTN_ENTITY(db->m_entities.add<GTN_ENTITY>("alu"));
    NIVRA_GTN_ENTITY copy = *gtn;
    gtn->set_elaborator(elaborator_at(given));
    EXPECT_EQ(copy.get_elaborator(), nullptr);
    copy = *gtn;
    EXPECT_EQ(copy.get_elaborator(), elaborator_at(given));
}

} // namespace
