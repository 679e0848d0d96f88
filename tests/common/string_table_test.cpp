/*
 * Checks that the string table keeps one terminated copy of each text and returns the same address
 * whenever that text is asked for again. The tests intern texts through a fresh table per test and
 * compare pointers for identity and contents for correctness. Texts that share a bucket are found
 * by calling the hash directly.
 */
#include "nivra_string_table.h"

#include "tests/support/test_support.h"

#include <memory>
#include <vector>

namespace {

// Makes the hash callable from the tests, which need it to pick texts that collide.
struct OPEN_TABLE : NIVRA_STRING_TABLE {
    using NIVRA_STRING_TABLE::hash;
};

class StringTable : public testing::Test {
protected:
    const char* intern(const std::string& text) {
        return table->find_string(text.data(), text.size());
    }

    const std::unique_ptr<NIVRA_STRING_TABLE> table = std::make_unique<NIVRA_STRING_TABLE>();
};

TEST_F(StringTable, HashesBytesAsSigned) {
    EXPECT_EQ(OPEN_TABLE::hash("abc", 3), 118917u);
    EXPECT_EQ(OPEN_TABLE::hash("", 0), 0u);
    EXPECT_EQ(OPEN_TABLE::hash("\xE9", 1), 158911u);
}

TEST_F(StringTable, KeepsExactlyTheGivenLength) {
    const char* prefix = table->find_string("abcdef", 3);
    EXPECT_STREQ(prefix, "abc");
    EXPECT_EQ(intern("abc"), prefix);
    EXPECT_STREQ(intern("abcdef"), "abcdef");
    EXPECT_STREQ(intern(""), "");
}

TEST_F(StringTable, KeepsEveryTextOfOneBucketAtItsAddress) {
    // The empty text is a prefix of the others, so only its length tells it from them.
    std::vector<std::string> texts;
    // Collects three numerals whose hash is 0. The empty text also hashes to 0, so it lands in the
    // same bucket when it is added below.
    for (int i = 0; texts.size() < 3; ++i)
        if (const std::string text = std::to_string(i);
            OPEN_TABLE::hash(text.data(), text.size()) == 0)
            texts.push_back(text);
    texts.emplace_back();

    std::vector<const char*> copies;
    for (const std::string& text : texts)
        copies.push_back(intern(text));
    // The second pass runs after all the texts are in, so a copy that had moved or been taken for
    // another text would show here.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(copies[i], texts[i]);
        EXPECT_EQ(intern(texts[i]), copies[i]);
    }
}

TEST_F(StringTable, AnEmbeddedNulEndsTheText) {
    const char* empty = intern("");
    // The given length covers 40 NULs, yet the result is the copy of the empty text.
    EXPECT_EQ(intern(std::string(40, '\0')), empty);
    EXPECT_EQ(table->find_string("ab\0cd", 5), intern("ab"));
}

TEST_F(StringTable, RefusesANullText) {
    const HOST::INTERNAL_ERROR error = internal_error_of([&] { table->find_string(nullptr, 1); });
    EXPECT_EQ(error.expression, "string != NULL");
    EXPECT_EQ(error.module, "NIVRA");
    EXPECT_EQ(error.file, "synth/nivra/common/nivra_string_table.cpp");
}

} // namespace
