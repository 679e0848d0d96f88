/*
 * Checks how attribute texts from a design become assignment records. A text is registered on an
 * instance or on the entity, parsed, completed with a source or target, and stored either in the
 * caller's list or in the context. The tests follow the records, the return value and the messages
 * together, since a dropped assignment, a rejected one and a syntax error each leave a different
 * combination. Locations are followed too, because the records own copies of the one that was
 * passed in.
 */
#include "tests/elab/context_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AttributeRegistration : public CONTEXT_FIXTURE {
protected:
    AttributeRegistration() { set_up(context); }
    // The records own their locations but do not free them, so the fixture does.
    ~AttributeRegistration() override { delete_locations(records); }

    /// On the entity when `instance` is null.
    bool register_on(const char* instance, const char* text, RECORDS* list) {
        // The call takes the location over and must delete it exactly once, whether it succeeds or
        // fails.
        int deletions = 0;
        auto* location = new WATCHED<MSG_TEXT_LOCATION_SCHEMA>(deletions, "top.design", 12, 5);
        const bool ok =
            instance ? context.register_instance_internal_option(instance, text, location, list)
                     : context.register_entity_internal_option(text, location, list);
        EXPECT_EQ(deletions, 1);
        return ok;
    }

    RECORDS records;
};

TEST_F(AttributeRegistration, CompletesAndChecksSourceAndTarget) {
    // On an instance, an assignment without a target gets the instance as its target. With both
    // source and target given it is reported as 271005 but still recorded. On the entity a source
    // without a target is reported as 271006 and dropped, while the rest of the text is kept.
    const struct {
        const char* instance;
        const char* text;
        bool ok;
        const char* records;
        const char* ids;
    } cases[] = {
        {"u1", "LOAD_LIMIT = 1; {-from s} LOAD_LIMIT = 2; {-to t} LOAD_LIMIT = 3", true,
         "LOAD_LIMIT=1 to:u1; LOAD_LIMIT=2 from:s to:u1; LOAD_LIMIT=3 to:t", ""},
        {"u1", "{-from s -to t} LOAD_LIMIT = 1", false, "LOAD_LIMIT=1 from:s to:t", "271005"},
        {nullptr, "LOAD_LIMIT = 1; {-to t} LOAD_LIMIT = 2; {-from s -to t} LOAD_LIMIT = 3", true,
         "LOAD_LIMIT=1; LOAD_LIMIT=2 to:t; LOAD_LIMIT=3 from:s to:t", ""},
        {nullptr, "{-from s} LOAD_LIMIT = 1; LOAD_LIMIT = 2", false, "LOAD_LIMIT=2", "271006"},

        // What the parser drops leaves the answer true, and the list emptied.
        {"u1", "NO_SUCH = 1", true, "", "271000"},
        {nullptr, "{-to #} LOAD_LIMIT = x", true, "", "271010 271002"},

        // A syntax error leaves the list alone.
        {"u1", "LOAD_LIMIT = 1;", false, "KEEP_NODE=OFF", "271004 271013"},
        {nullptr, "LOAD_LIMIT = 1;", false, "KEEP_NODE=OFF", "271004 271012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        delete_locations(records);
        // This earlier record shows what became of the list: it is gone once the text has been
        // parsed and stays after a syntax error.
        records = {{nullptr, nullptr, nullptr, ACF_KEEP_NODE, "OFF", nullptr}};
        EXPECT_EQ(register_on(c.instance, c.text, &records), c.ok);
        EXPECT_EQ(describe(records), c.records);
        EXPECT_EQ(take_ids(collector), c.ids);
    }
    // With a list from the caller nothing is kept in the context.
    EXPECT_EQ(context.export_assignment(), nullptr);
}

TEST_F(AttributeRegistration, EachRecordGetsALocationOfItsOwnAndInternedTexts) {
    // The temporary name is gone after this statement, so the records can hold just the interned
    // copy.
    register_on(std::string("u1").c_str(), "LOAD_LIMIT = 1; LOAD_LIMIT = 2", &records);
    // Sharing one location would make delete_locations free it twice.
    EXPECT_NE(records.front().location, records.back().location);
    for (const NIVRA_ASGN_TYPE& record : records) {
        EXPECT_EQ(record.target, interned("u1"));
        EXPECT_EQ(std::tuple(record.location->get_unmodified_source().get_string(),
                             record.location->get_line(), record.location->get_column()),
                  std::tuple("top.design", 12, 5));
    }
}

TEST_F(AttributeRegistration, MessagesNameTheTextAndTheInstance) {
    register_on("u1", "{-from s -to t} LOAD_LIMIT = 1", &records);
    EXPECT_THAT(HOST::to_string(collector.take_messages().back()),
                HasSubstr("top.design:12:5: Error (271005): Can't create assignment -- source "
                          "\"s\" and destination \"t\""));
    // The percent sign shows that the text is passed as an argument and not used as a format.
    register_on("u1", "100%s", &records);
    EXPECT_EQ(HOST::to_string(collector.take_messages().back()),
              "top.design:12:5: Error (271013): Can't process VORLAN_ATTRIBUTE \"100%s\" on u1 "
              "from design file");
}

TEST_F(AttributeRegistration, ALocationOfAnotherKindGivesRecordsAndParserMessagesNone) {
    // This location has no text position to copy, so the record gets null and the parser's message
    // carries no location.
    EXPECT_TRUE(context.register_entity_internal_option(
        "LOAD_LIMIT = 1; NO_SUCH = 1", new MSG_LOCATION_SCHEMA("drawing"), &records));
    EXPECT_EQ(records.front().location, nullptr);
    EXPECT_THAT(collector.take_messages().at(0).locations, IsEmpty());

    // A missing location is an internal error even when the text is empty.
    EXPECT_INTERNAL_ERROR(context.register_entity_internal_option("", nullptr, nullptr),
                          "location");
    EXPECT_INTERNAL_ERROR(context.register_instance_internal_option("u1", "", nullptr, nullptr),
                          "location");
}

TEST_F(AttributeRegistration, WithoutAListTheContextKeepsTheRecordsInCallOrder) {
    register_on(nullptr, "=", nullptr);
    EXPECT_EQ(context.export_assignment(), nullptr);
    register_on("u1", "LOAD_LIMIT = 1", nullptr);
    // The trailing semicolon is a syntax error, and it must not disturb the record that is already
    // kept.
    register_on("u1", "LOAD_LIMIT = 9;", nullptr);
    register_on(nullptr, "LOAD_LIMIT = 2", nullptr);

    // The copied records take their locations along for the destructor to free, so they stay
    // usable after the context is set up again.
    records = *context.export_assignment();
    EXPECT_EQ(describe(records), "LOAD_LIMIT=1 to:u1; LOAD_LIMIT=2");
    set_up(context);
}

TEST_F(AttributeRegistration, ABareParseAppendsOrEmptiesTheWholeList) {
    // Parsing directly neither clears the list first nor fills in a target, unlike registration.
    EXPECT_TRUE(context.parse_internal_option("{-from s} LOAD_LIMIT = 1", &records, &here));
    EXPECT_TRUE(context.parse_internal_option("LOAD_LIMIT = 2", &records, &here));
    EXPECT_EQ(describe(records), "LOAD_LIMIT=1 from:s; LOAD_LIMIT=2");
    // A syntax error here also discards the records of the earlier calls.
    EXPECT_FALSE(context.parse_internal_option("LOAD_LIMIT = 3;", &records, &here));
    EXPECT_THAT(records, IsEmpty());
}

TEST_F(AttributeRegistration, TheAutoFillSwitchIsReadOnce) {
    const auto check = [&](bool on, const char* record, const char* line) {
        // The second pass flips the switch and must still see the first result, because the value
        // is kept after the first read.
        for (const bool now : {on, !on}) {
            HOST::set_switch("nivra_auto_fill_source_for_instance_asgn_with_target", now);
            register_on("u1", "-to t -name LOAD_LIMIT 1", &records);
            EXPECT_EQ(describe(records), record);
            EXPECT_THAT(collector.take_debug_lines(), ElementsAre(line));
            delete_locations(records);
        }
    };
    const auto on = [&] {
        check(true, "LOAD_LIMIT=1 from:u1 to:t",
              "Setting source u1 on assignment LOAD_LIMIT value 1 target t");
    };
    const auto off = [&] {
        check(false, "LOAD_LIMIT=1 to:t",
              "Not setting source u1 on assignment LOAD_LIMIT value 1 target t");
    };
    // The switch stays fixed for the life of a process, so each setting needs a process of its
    // own.
    EXPECT_PASSES_IN_A_NEW_PROCESS(on);
    EXPECT_PASSES_IN_A_NEW_PROCESS(off);
}

} // namespace
