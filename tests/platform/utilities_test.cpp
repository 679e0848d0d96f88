#include "platform/configuration.h"
#include "platform/general.h"
#include "platform/memory.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(Configuration, TheDefaultCountsOnlyForAnAbsentKey) {
    {
        const SCOPED_SWITCH off("sample", false);
        EXPECT_FALSE(cfg_is_on("sample", true));
        HOST::set_switch("sample", true);
        EXPECT_TRUE(cfg_is_on("sample"));
    }
    EXPECT_FALSE(cfg_is_on("sample"));
    EXPECT_TRUE(cfg_is_on("sample", true));
}

TEST(MemoryService, FormatsTextOfAnyLengthEvenFromItself) {
    for (const std::size_t length : {0, 252, 253, 5000}) {
        std::string text(length, 'a');
        MEM_DETAIL::stl_raw_sprintf(text, "%s[%d]", text.c_str(), 7);
        EXPECT_EQ(text, std::string(length, 'a') + "[7]");
    }
}

TEST(FileSearch, TriesTheProjectAndThenTheSearchDirectories) {
    const std::string project = (std::filesystem::current_path() / "searched").generic_string();
    std::filesystem::create_directories(project + "/ip");
    for (const char* name : {"/both.design", "/ip/both.design", "/ip/core.design"})
        std::ofstream(project + name).put('\n');
    HOST::set_project_directory(project);
    HOST::set_search_directories({"ip"});

    EXPECT_EQ(gen_find_file("both.design").str(), project + "/both.design");
    EXPECT_EQ(gen_find_file("core.design").str(), project + "/ip/core.design");
    EXPECT_EQ(gen_find_file("absent.design").str(), "absent.design");
    EXPECT_EQ(gen_get_relative_path_if_starts_with_project_dir(project + "/ip/a"), "ip/a");
    EXPECT_EQ(gen_get_relative_path_if_starts_with_project_dir(project + "2/a"), project + "2/a");

    HOST::set_search_directories({});
    HOST::set_project_directory("");
    std::filesystem::remove_all(project);
}

} // namespace
