/*
 * Checks the small helpers that the rest of the library leans on: text comparison, recognition of
 * settings files, the process-wide initializer and what is registered at load time. The
 * initializer test leaves the process uninitialized, as it found it.
 */
#include "nivra_utility.h"

#include "nivra_compare.h"
#include "nivra_string_table.h"
#include "platform/memory.h"
#include "tests/support/test_support.h"

#include <memory>

namespace {

TEST(Comparison, FoldsAsciiLettersOnlyAndPutsNullFirst) {
    // The result is the difference of the first unequal bytes, taken as unsigned after folding to
    // lower case: 'z' - '_' is 122 - 95 = 27. Bytes above ASCII are not folded, so 0xC9 and 0xE9
    // differ by -32.
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"Clock", "cLOCK", 0}, {nullptr, nullptr, 0}, {nullptr, "", -1},  {"", nullptr, 1},
        {"Z", "_", 27},        {"ab", "abc", -'c'},   {"\xE9", "a", 136}, {"\xC9", "\xE9", -32},
        {"@", "`", -32},       {"[", "{", -32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(stl_ascii_stricmp(c.a, c.b), c.result);
        EXPECT_EQ(STL_CASE_INSENSITIVE_LESS()(c.a, c.b), c.result < 0);
        EXPECT_EQ(STL_CASE_INSENSITIVE_GREATER()(c.a, c.b), c.result > 0);
    }
    // Without folding 'Z' is 90 and sorts before '_' at 95, the reverse of the order above.
    EXPECT_TRUE(STL_CASE_SENSITIVE_LESS()("Z", "_"));
    EXPECT_TRUE(STL_CASE_SENSITIVE_LESS()("a", "\xE9"));
}

TEST(SettingsFile, IsKnownByItsExtension) {
    for (const char* path : {"top.zsf", "/a.b/TOP.ZSF", "top.design.zsf"})
        EXPECT_TRUE(is_zsf_file(path)) << path;
    // A bare "zsf" has no extension, and one in a directory name or before another extension does
    // not count.
    for (const char* path : {"", "zsf", "top.design", "top.zsf/file", "top.zsf.bak"})
        EXPECT_FALSE(is_zsf_file(path)) << path;
}

TEST(Initializer, CallsMustAlternate) {
    const auto table = std::make_unique<NIVRA_STRING_TABLE>();
    EXPECT_INTERNAL_ERROR(NIVRA_INITIALIZER::initialize(nullptr), "extractor_str_tbl != 0");
    // The second round shows that uninitialize restores the starting state. A refused call must
    // change nothing, or the valid call after it would fail.
    for (int round = 0; round < 2; ++round) {
        EXPECT_INTERNAL_ERROR(NIVRA_INITIALIZER::uninitialize(), "nivra_global_proc_info != 0");
        NIVRA_INITIALIZER::initialize(table.get());
        EXPECT_INTERNAL_ERROR(NIVRA_INITIALIZER::initialize(table.get()),
                              "nivra_global_proc_info == 0");
        NIVRA_INITIALIZER::uninitialize();
    }
}

TEST(Loading, RegistersTheMemoryTagAndFourteenMessageIds) {
    EXPECT_TRUE(HOST::is_memory_tag_registered("NIVRA"));
    for (unsigned int id = 271000; id <= 271013; ++id)
        EXPECT_EQ(HOST::registered_message_type(id), MSG_POST_TYPE(id == 271001 ? 2 : 0)) << id;
    // The ids just outside the range show that it has exactly these bounds.
    EXPECT_FALSE(HOST::registered_message_type(270999));
    EXPECT_FALSE(HOST::registered_message_type(271014));
}

} // namespace
