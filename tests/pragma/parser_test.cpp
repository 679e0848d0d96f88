#include "synth/nivra/pragma/nivra_pragma_parser.h"

#include "nivra_string_table.h"
#include "tests/support/attribute_text.h"
#include "tests/support/test_support.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AttributeParser : public testing::Test {
protected:
    int parse(const std::string& text) {
        records.clear();
        return nivra_parse_attribute(text.c_str(), table.get(), &records, &location);
    }

    const std::unique_ptr<NIVRA_STRING_TABLE> table = std::make_unique<NIVRA_STRING_TABLE>();
    MSG_TEXT_LOCATION_SCHEMA location{"top.design", 12, 100};
    std::list<NIVRA_ASGN_TYPE> records;
    HOST::MESSAGE_COLLECTOR collector;
};

TEST_F(AttributeParser, TurnsTextsIntoRecordsAndMessages) {
    HOST::add_setting({"BROKEN_FORM",
                       ACF_VARIABLE_TYPE_ENUM{6000},
                       HOST::SETTING::INTEGER,
                       {ACF_TARGET_ENTITY},
                       {},
                       {{"old", "still no integer"}}});
    const struct {
        const char* text;
        int result;
        const char* records;
        const char* ids;
    } cases[] = {
        {"KEEP_NODE = ON; \"LOAD_LIMIT\" = \"-4\"", 0, "KEEP_NODE=ON; LOAD_LIMIT=-4", ""},
        {"-from a -name KEEP_NODE ON -to b; LOAD_LIMIT = 1", 0,
         "KEEP_NODE=ON from:a to:b; LOAD_LIMIT=1", ""},
        {"{ -section_id s } REGION_LABEL = r; {} LOAD_LIMIT = 1", 0,
         "REGION_LABEL=r section:s; LOAD_LIMIT=1", ""},
        {"PACK_STYLE = TIGHT", 0, "PACK_STYLE=DENSE", ""},
        {"UNCHECKED_NOTE = any; ENTITY_OVERRIDE = ON", 0, "UNCHECKED_NOTE=any; ENTITY_OVERRIDE=ON",
         ""},

        // A fault costs one assignment or one option.
        {"{-to b} NO_SUCH = 1; LOAD_LIMIT = 1", 0, "LOAD_LIMIT=1", "271000"},
        {"LEGACY_PACKING = 1", 0, "", "271001"},
        {"ENTITY_OVERRIDE = any; BROKEN_FORM = old", 0, "", "271002 271002"},
        {"{-section_id s} UNCHECKED_NOTE = 1; BUILD_EFFORT = LOW", 0, "", "271003 271011"},
        {"{-section_id s} BUILD_EFFORT = 1", 0, "", "271002 271003 271011"},
        {"-from a -to b -section_id c -name REGION_LABEL r -section_id x -to y -from z", 0,
         "REGION_LABEL=r from:a to:b section:c", "271009 271008 271007"},
        {"-from # -to ( -section_id ' -name LOAD_LIMIT 1", 0, "LOAD_LIMIT=1",
         "271010 271010 271010"},

        // A syntax error ends the parse, and leaves no option behind for the next.
        {"LOAD_LIMIT = 1;", 1, "LOAD_LIMIT=1", "271004"},
        {"NO_SUCH = 1, NO_SUCH = 2", 1, "", "271000 271004"},
        {"-name LOAD_LIMIT", 1, "", "271004"},
        {"", 1, "", "271004"},
        {"-to b LOAD_LIMIT = 1", 1, "", "271004"},
        {"LOAD_LIMIT = 1", 0, "LOAD_LIMIT=1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse(c.text), c.result);
        EXPECT_EQ(describe(records), c.records);
        EXPECT_EQ(take_ids(collector), c.ids);
    }
}

TEST_F(AttributeParser, InternsAConvertedValue) {
    parse("KEEP_NODE = YES");
    EXPECT_EQ(records.front().value, table->find_string("ON", 2));
    EXPECT_EQ(records.front().location, nullptr);
}

TEST_F(AttributeParser, PointsEachMessageAtWhatItConcerns) {
    const struct {
        const char* text;
        const char* said;
        int column;
        const char* concerned;
    } cases[] = {
        {"NO_SUCH = 1", "name \"NO_SUCH\"", 100, "NO_SUCH"},
        {"LEGACY_PACKING = 1", "\"LEGACY_PACKING\"", 100, "LEGACY_PACKING"},
        {"LOAD_LIMIT = x", "\"x\" for attribute \"LOAD_LIMIT\"", 100, "x"},
        {"{-section_id s} LOAD_LIMIT = 1", "\"s\" for attribute \"LOAD_LIMIT\"", 100, "1"},
        {"BUILD_EFFORT = LOW", "setting BUILD_EFFORT", 100, "BUILD_EFFORT"},
        {"-to a -to \"bc\" -name LOAD_LIMIT 1", "values \"bc\"", 115, "\"bc\""},
        {"-to # -name LOAD_LIMIT 1", "value # --", 106, "#"},
        {"a\n\n bc", "error bc (line 3)", 104, "bc"},
        {"a =", "error  (line 1)", 104, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        parse(c.text);
        const MSG_RECORD message = collector.take_messages().at(0);
        EXPECT_THAT(message.text, HasSubstr(c.said));
        const MSG_RECORD::LOCATION& at = message.locations.at(0);
        EXPECT_EQ(std::tie(at.source, at.line, at.column, at.text1, at.text2),
                  std::tuple("top.design", 12, c.column, "", c.concerned));

        nivra_parse_attribute(c.text, table.get(), &records, nullptr);
        EXPECT_THAT(collector.take_messages().at(0).locations, IsEmpty());
    }
}

TEST_F(AttributeParser, OneTokenMayFillTheWholeTextUpToTheLimit) {
    for (const std::size_t length : {1, 262142})
        EXPECT_EQ(parse(std::string(length, 'a')), 1) << length;
    EXPECT_EXIT(parse(std::string(262143, 'a')), testing::ExitedWithCode(2), "buffer overflow");
}

TEST_F(AttributeParser, TheStackHoldsTwentyThousandEntries) {
    // Each option takes one entry; the start state and the end of the list take two more.
    std::string options;
    for (int i = 0; i < 19998; ++i)
        options += "-to a ";
    EXPECT_EQ(parse(options + "-name LOAD_LIMIT 1"), 0);
    EXPECT_EQ(collector.take_messages().back().id, 271008u);
    EXPECT_EQ(parse(options + "-to a -name LOAD_LIMIT 1"), 2);
    EXPECT_EQ(collector.take_messages().back().id, 271004u);
}

TEST_F(AttributeParser, NeedsAStringTable) {
    EXPECT_INTERNAL_ERROR(nivra_init_parser(nullptr, &records, nullptr), "string_table != 0");
}

} // namespace
