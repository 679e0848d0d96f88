// Who frees which table. A leak, a second free or a late read shows in the sanitizer build.

#include "nivra_clone_info.h"
#include "tests/elab/context_fixture.h"

#include <algorithm>
#include <array>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using CONTEXT = std::unique_ptr<NIVRA_ELAB_INFO_CORE>;
using RECORD = std::unique_ptr<NL_CLONE_INFO>;

// Builds contexts and the records made from them, so that the tests can destroy, refill and
// reinstall them in different orders. The tables are shared between these holders by pointer, and
// the last holder has to free them.
class Cloning : public CONTEXT_FIXTURE {
protected:
    // Set up for use, with nothing registered yet.
    CONTEXT empty_context() {
        auto made = std::make_unique<NIVRA_ELAB_INFO_CORE>();
        set_up(*made);
        return made;
    }

    /// A context with one entry in every table. A record must be made of it.
    CONTEXT filled_context() {
        auto made = std::make_unique<NIVRA_ELAB_INFO_CORE>();
        set_up(*made, new NIVRA_GROUP_NAME_MAP, new DEFAULT_VALUES);
        fill(*made);
        return made;
    }

    // May be called again on the same context. Keyed tables such as the rename map then keep their
    // single entry, while others may grow.
    void fill(NIVRA_ELAB_INFO_CORE& target) {
        target.register_assignment("q", ACF_KEEP_NODE, "ON", nullptr);
        target.register_invalid_assignment("bad", "1", nullptr, {}, nullptr);
        target.register_parser_only_assignment("own", "1", nullptr, nullptr);
        target.register_additional_source("a.design");
        target.register_additional_dependency("a.include");
        target.register_edif_rename_info("1", "key", "2", "3");
        target.register_relevant_parameter("W", "8", ACF_PARAMETER_TEXT, true, true);
        target.register_group_name("bus", 1, {{7, 0}});
        target.insert_boundary_pin_from_lsb(&netlist, &pin, {}, false);
    }

    /// The smallest of the sizes of the record's tables; it reads every one of them.
    static std::size_t entries_in(const NL_CLONE_INFO& record) {
        return std::min({record.m_group_name_map->size(), record.m_asgn_list->size(),
                         record.m_parser_only_asgn_list->size(), record.m_invalid_asgn_list->size(),
                         record.m_additional_source_list->size(),
                         record.m_default_value_list->size(), record.m_edif_rename_map->size(),
                         record.m_relevant_param_list->size(),
                         record.m_additional_dependency_list->size()});
    }

    // Contexts are given the addresses of these two, so they live in the fixture and outlast the
    // contexts that a test creates.
    CDB_SGATE_NETLIST netlist;
    CDB_SGATE_IO pin{"d"};
};

TEST_F(Cloning, ARecordOutlivesItsContextAndHandsItsTablesOn) {
    CONTEXT giver = filled_context();
    // The type is unknown on purpose, so that the value has to be interpreted when the record is
    // installed.
    giver->register_relevant_parameter("D", "H\"F\"", ACF_PARAMETER_UNKNOWN, false, true);
    // The key is already present from fill, and this later entry replaces the earlier one.
    giver->register_edif_rename_info("4", "key", "5", "6");
    const RECORD record(giver->get_clone_info());
    // From here on the record alone keeps the tables alive.
    giver.reset();

    NIVRA_MSG_LOCATION_MAP displaced;
    // The context starts with a location map of its own, which the record's map has to replace.
    context.initialize(nullptr, u1, nullptr, &displaced, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr);
    context.register_additional_dependency("kept.include");
    context.set_clone_info(record.get());
    // The parameters are replayed into the component as the record is installed: H"F" becomes the
    // unsigned hex value F, and the text value 8 stays as it is.
    EXPECT_THAT(context.get_curr_comp_schema()->get_parameters(),
                ElementsAre(FieldsAre("W", "8", ACF_PARAMETER_TEXT, true, false),
                            FieldsAre("D", "F", ACF_PARAMETER_UNSIGNED_HEX, false, false)));

    const RECORD next(context.get_clone_info());
    // These are the tables that pass on by pointer, so both records must name the same ones.
    const auto taken_over = [](const NL_CLONE_INFO& of) {
        return std::tuple(of.m_string_table, of.m_msg_location_map, of.m_group_name_map,
                          of.m_asgn_list, of.m_parser_only_asgn_list, of.m_invalid_asgn_list,
                          of.m_additional_source_list, of.m_default_value_list,
                          of.m_edif_rename_map);
    };
    EXPECT_EQ(taken_over(*next), taken_over(*record));
    EXPECT_STREQ(next->m_edif_rename_map->at("key").first, "4");
    // The dependency list is not taken over: the record's "a.include" is absent and the context's
    // own entry stays.
    EXPECT_THAT(*next->m_additional_dependency_list, ElementsAre("kept.include"));
    // The parameter list is built anew for the receiving context, and the used ports are that
    // context's own as well.
    EXPECT_NE(next->m_relevant_param_list, record->m_relevant_param_list);
    EXPECT_EQ(next->m_used_port_list, &context.get_used_port_list());
}

TEST_F(Cloning, HoldersOfTheSameTablesMayGoInAnyOrder) {
    // Numbers 0 and 1 are the contexts and 2 to 5 the records, shifted by two. The loop below
    // tries all 720 orders of destruction.
    std::array<int, 6> order = {0, 1, 2, 3, 4, 5};
    do {
        std::array<CONTEXT, 2> contexts = {filled_context(), empty_context()};
        std::array<RECORD, 4> records;
        records[0].reset(contexts[0]->get_clone_info());
        records[1].reset(contexts[0]->get_clone_info());
        // The context knows nothing of this list, which the caller puts in afterwards. The clone
        // made next must still have it when the original is gone.
        records[0]->m_string_list = new std::list<std::string>{"the caller's"};
        records[2].reset(records[0]->clone());
        contexts[1]->register_additional_dependency("b.include");
        // The second context now holds the first one's tables, and the last record is made from
        // that context.
        contexts[1]->set_clone_info(records[1].get());
        records[3].reset(contexts[1]->get_clone_info());

        for (const int gone : order) {
            gone < 2 ? contexts[gone].reset() : records[gone - 2].reset();
            // Each surviving context is written to and each surviving record read, so a table that
            // was freed too early is touched at once.
            for (const CONTEXT& alive : contexts)
                if (alive)
                    fill(*alive);
            // The rename map has a single key, so the smallest size stays 1 however often fill has
            // run.
            for (const RECORD& alive : records)
                ASSERT_TRUE(!alive || entries_in(*alive) == 1);
            ASSERT_TRUE(!records[2] || records[2]->m_string_list->size() == 1);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Cloning, AMapThatTwoContextsWereGivenOutlastsTheRecordOfEither) {
    auto* groups = new NIVRA_GROUP_NAME_MAP;
    CONTEXT other = std::make_unique<NIVRA_ELAB_INFO_CORE>();
    // Both contexts get the same bare pointer, so neither may assume that it is the sole holder.
    set_up(context, groups);
    set_up(*other, groups);
    // Deleting the other context's record and then the context must not take the map from the one
    // that still uses it.
    delete other->get_clone_info();
    other.reset();
    context.register_group_name("bus", 0, {});
    EXPECT_EQ(RECORD(context.get_clone_info())->m_group_name_map->size(), 1u);
}

TEST_F(Cloning, AListThatTheCallerPutIntoARecordIsSharedLikeAnyOther) {
    // The caller's list is either one that the context exported or a new one that the context
    // receives with the record. Both start with one entry, so the registration after the record is
    // gone must make it two.
    for (const bool exported : {false, true}) {
        const CONTEXT user = empty_context();
        RECORD record(user->get_clone_info());
        if (exported) {
            user->register_assignment("q", ACF_KEEP_NODE, "ON", nullptr);
            record->m_asgn_list = user->export_assignment();
        } else {
            record->m_asgn_list = new RECORDS(1);
            user->set_clone_info(record.get());
        }
        const RECORDS* list = record->m_asgn_list;
        // The context still uses the list, so the record may not free it here.
        record.reset();
        user->register_assignment("r", ACF_KEEP_NODE, "ON", nullptr);
        EXPECT_EQ(list->size(), 2u);
    }
}

TEST_F(Cloning, ARecordSharesAFieldThatWasFilledInLateOnceItIsInstalled) {
    // The temporary context is destroyed at the end of this statement, and the record lives on.
    const RECORD record(empty_context()->get_clone_info());
    // The field was null when the record was made, so sharing has to begin when the record is
    // installed.
    record->m_additional_source_list = new std::list<std::string>{"late.design"};
    CONTEXT taker = empty_context();
    taker->set_clone_info(record.get());
    // A second record and then the context let go of the list, and the first record must still be
    // able to read it.
    delete taker->get_clone_info();
    taker.reset();
    EXPECT_THAT(*record->m_additional_source_list, ElementsAre("late.design"));
}

TEST_F(Cloning, AnExportIsTheCallersToFreeOnlyWithoutARecord) {
    // Each letter is one step: e exports, r makes a record, d deletes it and x destroys the
    // context. The caller owns the list in "ex" and in "rdex", where the record is gone before the
    // export. A record that exists during or after the export takes that ownership away, even if
    // it is deleted later.
    for (const std::string calls : {"ex", "rex", "erx", "erdx", "redx", "rdex"}) {
        SCOPED_TRACE(calls);
        CONTEXT giver = empty_context();
        giver->register_assignment("q", ACF_KEEP_NODE, "ON", nullptr);
        RECORD record;
        RECORDS* exported = nullptr;
        for (const char call : calls) {
            if (call == 'e')
                exported = giver->export_assignment();
            else if (call == 'x')
                giver.reset();
            else // A record is made, or deleted.
                record.reset(call == 'r' ? giver->get_clone_info() : nullptr);
        }
        // Freeing the list in the other orders would be a second free, and not freeing it in these
        // two would be a leak.
        if (calls == "ex" || calls == "rdex") {
            EXPECT_EQ(std::unique_ptr<RECORDS>(exported)->size(), 1u);
        }
    }
}

TEST_F(Cloning, AnExportThatTwoContextsNameIsTheCallersUnlessEitherIsSetUpAgain) {
    // A context is destroyed (a, b) or set up again (A, B).
    for (const std::string calls : {"ab", "ba", "Ab", "bA", "aB", "Ba"}) {
        SCOPED_TRACE(calls);
        CONTEXT a = empty_context(), b = empty_context();
        a->register_assignment("q", ACF_KEEP_NODE, "ON", nullptr);
        // The temporary record is gone after this statement, which leaves two contexts that name
        // the same list.
        b->set_clone_info(RECORD(a->get_clone_info()).get());
        RECORDS* exported = a->export_assignment();
        for (const char call : calls) {
            // The list must survive the first step in each order, because the other context still
            // names it.
            EXPECT_EQ(exported->size(), 1u);
            CONTEXT& called = call == 'a' || call == 'A' ? a : b;
            call == 'a' || call == 'b' ? called.reset() : set_up(*called);
        }
        // Destroying both contexts leaves the list to the caller. Setting either of them up again
        // makes it theirs to free, so it is not touched here.
        if (calls == "ab" || calls == "ba") {
            EXPECT_EQ(std::unique_ptr<RECORDS>(exported)->size(), 1u);
        }
    }
}

TEST_F(Cloning, ExportingOrSettingUpAgainLeavesARecordWhole) {
    const CONTEXT giver = filled_context();
    const RECORD record(giver->get_clone_info());
    // This export is a list of its own, so the caller may free it while the record keeps its
    // entry. Exported assignments differ: they are the very list that the record names.
    std::unique_ptr<std::list<std::string>> sources(giver->export_additional_source());
    EXPECT_THAT(*sources, ElementsAre("a.design"));
    sources.reset();
    EXPECT_EQ(giver->export_assignment(), record->m_asgn_list);
    // Setting up again drops the context's tables, and the record must still find its own
    // complete.
    set_up(*giver);
    EXPECT_EQ(entries_in(*record), 1u);
}

TEST_F(Cloning, InstallingTheContextsOwnRecordRepeatsNothing) {
    const CONTEXT giver = filled_context();
    const RECORD record(giver->get_clone_info());
    // Replaying the parameters of its own record would add them a second time, so the counts below
    // must stay at 1. Installing null changes nothing either.
    giver->set_clone_info(record.get());
    giver->set_clone_info(nullptr);
    EXPECT_EQ(record->m_relevant_param_list->size(), 1u);
    EXPECT_EQ(giver->get_curr_comp_schema()->get_parameters().size(), 1u);
    EXPECT_EQ(giver->get_invalid_asgn_list(), record->m_invalid_asgn_list);
}

TEST_F(Cloning, TheBaseRecordOwnsNothingAndItsNullListsReplaceTheContexts) {
    // Freeing this list would be an error, so the test shows that neither the base record nor the
    // context tries to.
    RECORDS on_the_stack;
    NL_CLONE_INFO record;
    record.m_string_table = table.get();
    record.m_asgn_list = &on_the_stack;
    // The base record cannot copy itself and says so with null.
    EXPECT_EQ(record.clone(), nullptr);

    CONTEXT taker = empty_context();
    taker->register_assignment("lost", ACF_KEEP_NODE, "ON", &here);
    taker->register_invalid_assignment("lost", "1", nullptr, {}, nullptr);
    // The lists registered above are replaced even where the record has null, so the context is
    // left without a list of invalid assignments.
    taker->set_clone_info(&record);
    EXPECT_EQ(taker->get_invalid_asgn_list(), nullptr);
    taker->register_assignment("q", ACF_KEEP_NODE, "ON", nullptr);
    taker.reset();
    // The new assignment went straight into the caller's list, and "lost" did not follow it there.
    EXPECT_EQ(describe(on_the_stack), "KEEP_NODE=ON to:q");
}

TEST_F(Cloning, ARecordMadeByHandFreesOnlyItsOwnedTables) {
    // These three tables live on the stack and must be left alone by the record, while the
    // assignment list is its to free.
    NIVRA_EDIF_RENAME_MAP renames = {{"key", {}}};
    std::list<std::string> dependencies = {"a.include"};
    std::list<PARAM_OPTION_SET*> parameters;
    auto* records = new RECORDS;
    RECORD record = std::make_unique<NL_CLONE_INFO_CORE>(
        &netlist, table.get(), &locations, nullptr, records, nullptr, nullptr, nullptr, nullptr,
        &renames, nullptr, nullptr, nullptr, &dependencies, &parameters);
    record->m_extra_flag = true;
    // The copy is made before the original is deleted, so it has to hold the shared tables by
    // itself.
    record.reset(record->clone());
    EXPECT_EQ(std::tuple(record->m_netlist, record->m_asgn_list, record->m_extra_flag),
              std::tuple(&netlist, records, true));
    // A list that is filled in after construction is freed with the record too.
    record->m_string_list = new std::list<std::string>{"filled in late"};
    record.reset();
    EXPECT_EQ(renames.size() + dependencies.size(), 2u);
}

TEST_F(Cloning, LocationsThatWereHandedOutAreLeftToTheTaker) {
    CONTEXT giver = empty_context();
    giver->register_assignment("q", ACF_KEEP_NODE, "ON", &here);
    RECORD record(giver->get_clone_info());
    // A location that was visible through a record belongs to whoever takes it, so neither the
    // record nor the context may free it.
    const std::unique_ptr<MSG_TEXT_LOCATION_SCHEMA> taken(record->m_asgn_list->front().location);
    record.reset();
    // No caller has seen this location, so the context must free it or it leaks.
    giver->register_assignment("never handed out", ACF_KEEP_NODE, "ON", &here);
    giver.reset();
    EXPECT_EQ(taken->get_line(), 12);
}

TEST_F(Cloning, AnExportedListOutlivesTheContextExactlyWhenCloningIsOn) {
    // Turning one setting off leaves cloning on, whichever of the two it is. It takes both to turn
    // it off.
    const struct {
        const char *duvik, *generic;
        bool cloning;
    } cases[] = {{nullptr, "off", true}, {"off", nullptr, true}, {"off", "off", false}};
    for (const auto& c : cases) {
        const auto check = [&] {
            if (c.duvik)
                HOST::set_configuration("duvik_clone_netlists", c.duvik);
            if (c.generic)
                HOST::set_configuration("zis_clone_generic_netlists", c.generic);
            // Destroying a context settles whether cloning is on, so the switches below, set to
            // the opposite, must have no effect.
            empty_context().reset();
            // Too late to count, now that a context has been destroyed.
            HOST::set_switch("duvik_clone_netlists", !c.cloning);
            HOST::set_switch("zis_clone_generic_netlists", !c.cloning);

            CONTEXT giver = empty_context();
            giver->register_assignment("q", ACF_KEEP_NODE, "ON", &here);
            RECORDS* exported = giver->export_assignment();
            // The location is the caller's to free in either case, even when the list itself goes
            // with the context.
            const std::unique_ptr<MSG_TEXT_LOCATION_SCHEMA> taken(exported->front().location);
            giver.reset();
            // Without cloning the list is freed with its context, so it may not be read here.
            if (c.cloning) {
                EXPECT_EQ(describe(*std::unique_ptr<RECORDS>(exported)), "KEEP_NODE=ON to:q");
            }
        };
        // The choice lasts as long as the process, so each combination needs a new one.
        EXPECT_PASSES_IN_A_NEW_PROCESS(check);
    }
}

TEST_F(Cloning, AnExportedListThatARecordDisplacesIsLeftToTheCaller) {
    const RECORD record(filled_context()->get_clone_info());
    set_up(context);
    context.register_assignment("mine", ACF_KEEP_NODE, "ON", nullptr);
    // No record of this context exists, so the export belongs to the caller from here on.
    const std::unique_ptr<RECORDS> exported(context.export_assignment());
    // The record's list takes the place of the exported one, which the context must let go of
    // without freeing it.
    context.set_clone_info(record.get());
    EXPECT_EQ(describe(*exported), "KEEP_NODE=ON to:mine");
}

} // namespace
