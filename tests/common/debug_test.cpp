/*
 * Checks the formatting helpers, the debug lines and the handling of failed Boost assertions.
 * Formatting has to yield a readable report when format and arguments disagree. Debug lines are
 * caught by a collector that also sets the enabled level, and Boost failures have to arrive as the
 * host's internal errors.
 */
#include "synth/nivra/common/nivra_debug.h"

#include "tests/support/test_support.h"

#include <boost/optional.hpp>

using testing::ElementsAre;

namespace {

// The start of the report that replaces the result when formatting fails. The format and one line
// per argument follow it.
const std::string MISFIT = "ERROR: args not compatible with format string\nformat: ";

TEST(Formatting, ShowsTheFormatAndEachArgumentWhenTheyDoNotFit) {
    const char* const null = nullptr;
    EXPECT_EQ(VORLAN::fmt_sprintf("%d of %s", 3, "{}%s"), "3 of {}%s");
    EXPECT_EQ(VORLAN::fmt_sprintf("%s"), MISFIT + "%s\n");
    // The null text cannot be printed even alone, so it gets a placeholder and the report goes on
    // with the next argument.
    EXPECT_EQ(VORLAN::fmt_sprintf("{%d%s%s", "a", null, 7),
              MISFIT + "{%d%s%s\narg[0]: a\narg[1]: (unprintable)\narg[2]: 7\n");
    EXPECT_EQ(VORLAN::fmt_format("{} of {}", 3, "{}%s"), "3 of {}%s");
    EXPECT_EQ(VORLAN::fmt_format("{} {}", 3), MISFIT + "{} {}\narg[0]: 3\n");
}

TEST(Formatting, AFailureReplacesWhatTheStringHeld) {
    std::string text = "before";
    EXPECT_FALSE(VORLAN::fmt_sprintf_helper(text, "a %s", fmt::make_printf_args()));
    EXPECT_EQ(text, "(unprintable)");
}

TEST(DebugLines, AreWrittenUpToTheEnabledLevel) {
    DEBUG_COLLECTOR collector(MSG_D_NORMAL);
    // Percent signs would be misread if the finished line were formatted a second time, and the
    // length would show a line that is cut short.
    const std::string long_text(70000, '%');
    // Without arguments the text is not treated as a format, so "100%% %s" comes out unchanged.
    EXPECT_TRUE(msg_vdebug(MSG_D_NORMAL, "100%% %s"));
    EXPECT_TRUE(msg_vdebug(MSG_D_NORMAL, "%s", long_text));
    EXPECT_FALSE(msg_vdebug(MSG_D_VERBOSE, "hidden %d", 1));
    msg_vdebug_unchecked("%d");
    EXPECT_THAT(collector.take_debug_lines(), ElementsAre("100%% %s", long_text, "%d"));
}

TEST(DebugLines, AreEnabledPerModuleOnceTheServiceIsUp) {
    // A level set for another module must not enable this one.
    HOST::set_debug_level("OTHER", MSG_D_VERBOSE);
    EXPECT_FALSE(msg_vdebug_is_enabled(MSG_D_NORMAL));
    HOST::set_debug_level("OTHER", MSG_D_OFF);

    const DEBUG_COLLECTOR collector(MSG_D_NORMAL);
    EXPECT_TRUE(msg_vdebug_is_enabled(MSG_D_NORMAL));
    EXPECT_FALSE(msg_vdebug_is_enabled(MSG_D_VERBOSE));
    // The flag is shared by the process, so it is set back below for the tests that follow.
    msg_initialized = false;
    EXPECT_FALSE(msg_vdebug_is_enabled(MSG_D_NORMAL));
    msg_initialized = true;
}

TEST(BoostAssertions, BecomeInternalErrors) {
    const HOST::INTERNAL_ERROR error = internal_error_of([] { boost::optional<int>().get(); });
    EXPECT_THAT(error.expression, testing::HasSubstr("is_initialized()"));
    EXPECT_THAT(error.file, testing::HasSubstr("optional"));
    EXPECT_EQ(error.module, "NIVRA");
    EXPECT_INTERNAL_ERROR(BOOST_ASSERT_MSG(1 > 2, "with a message"), "1 > 2");
}

} // namespace
