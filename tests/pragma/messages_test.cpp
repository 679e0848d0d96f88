#include "synth/nivra/pragma/nivra_msgs.h"

#include "tests/support/test_support.h"

using namespace MSG_NIVRA;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(NumberedMessages, HaveTheirIdsAndTexts) {
    const std::string cannot = "Can't process assignment. Attribute ";
    const std::string in = " for assignment in VORLAN_ATTRIBUTE assignment.";
    const std::string format = cannot + "format is illegal -- ";
    const std::string use = ". Use legal format for VORLAN_ATTRIBUTE assignment.";
    const struct {
        MSG_POST* message;
        std::string text;
    } cases[] = {
        {E::INVALID_ATTR_NAME("a"), cannot + "name \"a\" is illegal -- use a legal attribute" + in},
        {W::OBSOLETE_ATTR_NAME("a"), "Ignored obsolete assignment \"a\" in vorlan_attribute"},
        {E::INVALID_ATTR_VALUE("a", "b"),
         cannot + "value \"a\" for attribute \"b\" is illegal -- use a legal attribute value" + in},
        {E::INVALID_ATTR_SECTION("a", "b"),
         cannot + "section \"a\" for attribute \"b\" is illegal -- use a legal attribute section" +
             in},
        {E::PARSING_ERROR("a", 3), format + "parsing error a (line 3)" + use},
        {E::FULLY_SPECIFIED("a", "b"), "Can't create assignment -- source \"a\" and destination "
                                       "\"b\" already specified for point-to-point assignment"},
        {E::INCOMPLETE_PT2PT(), "Can't create assignment -- point-to-point assignment does not "
                                "contain both source and destination values"},
        {E::MULTI_ASGN_SOURCE("a"),
         format + "multiple source values \"a\" specified for assignment using '-from' option" +
             use},
        {E::MULTI_ASGN_TARGET("a"),
         format +
             "multiple destination values \"a\" specified for the assignment using '-to' option" +
             use},
        {E::MULTI_ASGN_SECTION("a"), format +
                                         "multiple section identifier values \"a\" specified for "
                                         "the assignment using '-section_id' option" +
                                         use},
        {E::BAD_ATTR_VALUE("a"), "Unrecognizable value a -- put the value within quotation marks"},
        {E::INVALID_ENTITY_ASGN("a"), "Can't make global setting a using VORLAN_ATTRIBUTE"},
        {E::BAD_VORLAN_ATTRIBUTE("a"), "Can't process VORLAN_ATTRIBUTE \"a\" from design file"},
        {E::BAD_INST_VORLAN_ATTRIBUTE("a", "b"),
         "Can't process VORLAN_ATTRIBUTE \"a\" on b from design file"},
    };
    HOST::MESSAGE_COLLECTOR collector;
    unsigned int id = 271000;
    for (const auto& c : cases) {
        nivra_post_message(c.message, nullptr);
        const MSG_RECORD record = collector.take_messages().at(0);
        EXPECT_EQ(record.text, c.text);
        EXPECT_EQ(record.id, id++);
        EXPECT_EQ(record.type, HOST::registered_message_type(record.id));
    }
}

TEST(NumberedMessages, ASuppressedWarningShowsNothing) {
    HOST::MESSAGE_COLLECTOR collector;
    MSG_TEXT_LOCATION_SCHEMA location("top.design", 1, 1);
    HOST::set_suppressed(271001, true);
    MSG_W* warning = W::OBSOLETE_ATTR_NAME("a");
    HOST::set_suppressed(271001, false);
    nivra_post_message(warning, &location);
    EXPECT_THAT(collector.take_messages(), IsEmpty());
}

TEST(DebugMessages, ArePostedOnlyAtAnEnabledLevel) {
    DEBUG_COLLECTOR collector(MSG_D_NORMAL);
    nivra_post_message(DEBUG_MSG("%s/%d", "shown", 2), nullptr);
    nivra_post_message(DEBUG_MSG(MSG_D_VERBOSE, "%s", "hidden"), nullptr);
    EXPECT_THAT(collector.take_debug_lines(), ElementsAre("shown/2"));
}

} // namespace
