#include "synth/nivra/pragma/nivra_pragma_lexer.h"

#include "nivra_string_table.h"
#include "synth/nivra/pragma/nivra_pragma_parser.h"
#include "tests/support/test_support.h"

#include <map>
#include <sstream>
#include <tuple>

using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;

namespace {

class AttributeScanner : public testing::Test {
protected:
    /// The tokens that `lexer` has left, as "STRING(a) EQUAL".
    std::string scan(FlexLexer& lexer) {
        static const std::map<int, std::string> names = {
            {258, "SEMICOLON"},   {259, "COMMA"},      {260, "EQUAL"},       {261, "STRING"},
            {263, "UNSUPPORTED"}, {264, "LEFT_CURLY"}, {265, "RIGHT_CURLY"}, {266, "NAME_OPT"},
            {267, "FROM_OPT"},    {268, "TO_OPT"},     {269, "SECTION_OPT"}};
        nivra_init_parser(table.get(), nullptr, nullptr);
        std::string tokens;
        const char* value = nullptr;
        while (const int token = lexer.yylex(&value)) {
            tokens += (tokens.empty() ? "" : " ") + names.at(token);
            if (value)
                tokens += '(' + std::string(std::exchange(value, nullptr)) + ')';
        }
        return tokens;
    }

    std::string scan(const std::string& text) {
        std::istringstream stream(text);
        nivra_yyFlexLexer lexer(&stream, nullptr);
        return scan(lexer);
    }

    const std::unique_ptr<NIVRA_STRING_TABLE> table = std::make_unique<NIVRA_STRING_TABLE>();
};

TEST_F(AttributeScanner, TakesTheLongestMatch) {
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {" \t\n", ""},
        {"{a,b}=;", "LEFT_CURLY STRING(a) COMMA STRING(b) RIGHT_CURLY EQUAL SEMICOLON"},
        {"-name-fromage-to1-section_id",
         "NAME_OPT FROM_OPT STRING(age) TO_OPT STRING(1) SECTION_OPT"},
        {"-nam", "UNSUPPORTED(-) STRING(nam)"},
        {"Az09_$*.:[]|~", "STRING(Az09_$*.:[]|~)"},
        {"a\r\n\xFF\\", "STRING(a) UNSUPPORTED(\r) UNSUPPORTED(\xFF) UNSUPPORTED(\\)"},
        {R"("" "a; b""c")", "STRING() STRING(a; b) STRING(c)"},
        {R"("a\\b")", R"(STRING(a\\b))"},
        {R"("a\" b)", R"(STRING(a\) STRING(b))"},
        {R"("a\\" b")", R"(STRING(a\" b))"},
        {R"("x\\\"y\\\"z")", R"(STRING(x\"y\"z))"},
        {"\"a\\\nb\"", "STRING(a\\\nb)"},
        {"\"a\nb\"", "UNSUPPORTED(\") STRING(a) STRING(b) UNSUPPORTED(\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scan(c.text), c.tokens) << c.text;
}

/// The rules for nested quotes, followed one deletion at a time.
std::string unquote_step_by_step(std::string s) {
    s.pop_back();
    std::vector<std::pair<int, int>> stack = {{-1, -1}};
    const auto length = [&] { return static_cast<int>(s.size()); };
    for (int i = 0; i < length(); ++i) {
        const auto [count, removed] = stack.back();
        if (s[i] == '"' && count == 0)
            stack.pop_back();
        else if (s[i] == '"' && count == -1)
            stack.emplace_back(0, 0);
        if (s[i] != '\\')
            continue;

        int j = i + 1;
        while (j < length() && (s[j] == '\\' || (s[j] == '"' && j - i < count)))
            ++j;
        if (j == length())
            continue;
        int deleted = 0;
        if (s[j] == '"' && j - i > count) {
            deleted = j - i - count - 1;
            stack.emplace_back(j - i, deleted);
        } else if (s[j] == '"') {
            deleted = removed;
            stack.pop_back();
        }
        s.erase(i, deleted);
        i = j - deleted;
    }
    return s.substr(1);
}

TEST_F(AttributeScanner, UnquotesEveryShortStringAsTheStepByStepRulesDo) {
    std::string text;
    std::string expected;
    std::vector<std::string> bodies = {""};
    for (int items = 0; items < 9; ++items) {
        for (const std::string& body : std::exchange(bodies, {})) {
            for (const char* item : {"a", "\\", "\\\""}) {
                bodies.push_back(body + item);
                const std::string token = '"' + bodies.back() + '"';
                text += token + '\n';
                expected += " STRING(" + unquote_step_by_step(token) + ')';
            }
        }
    }
    EXPECT_TRUE(' ' + scan(text) == expected);
}

TEST_F(AttributeScanner, DecodesHexadecimalIdentifiersOnlyWhenSwitchedOn) {
    const std::string prefix = "hextoasciiidentifier";
    EXPECT_EQ(scan(prefix + "41"), "STRING(" + prefix + "41)");

    const SCOPED_SWITCH hex("nivra_enable_hex_pragmas", true);
    const struct {
        const char* digits;
        std::string value;
    } cases[] = {{"41203b6f", "A ;o"}, {"", ""}, {"414", "A"}, {"410042", "A"}, {"4A", "\x81"}};
    for (const auto& c : cases)
        EXPECT_EQ(scan(prefix + c.digits + '='), "STRING(" + c.value + ") EQUAL") << c.digits;
    EXPECT_EQ(scan('"' + prefix + "41\""), "STRING(" + prefix + "41)");
}

TEST_F(AttributeScanner, KnowsWhereEachTokenStartsAndEnds) {
    std::istringstream stream("ab = \n\n  \"x\\\nyz\" ab");
    nivra_yyFlexLexer lexer(&stream, nullptr);
    nivra_init_parser(table.get(), nullptr, nullptr);

    std::vector<std::tuple<int, int, int, int>> spans;
    const char* value = nullptr;
    while (lexer.yylex(&value))
        spans.emplace_back(lexer.start_lineno(), lexer.start_column(), lexer.lineno(),
                           lexer.column());
    EXPECT_THAT(spans, ElementsAre(std::tuple(1, 1, 1, 3), std::tuple(1, 4, 1, 5),
                                   std::tuple(3, 3, 4, 4), std::tuple(4, 5, 4, 7)));
    EXPECT_EQ(value, table->find_string("ab", 2));
}

TEST_F(AttributeScanner, WritesADebugLineForEachTokenWhenSwitchedOn) {
    const char* text = "=,;{} -name -from -to -section_id \"%s\" % hextoasciiidentifier41";
    DEBUG_COLLECTOR collector;
    const SCOPED_SWITCH hex("nivra_enable_hex_pragmas", true);
    scan(text);
    EXPECT_THAT(collector.take_debug_lines(), IsEmpty());

    const SCOPED_SWITCH debug("nivra_debug_pragma", true);
    scan(text);
    EXPECT_THAT(collector.take_debug_lines(),
                ElementsAre("Found EQUAL", "Found Comma", "Found Semi-Colon", "Found Left Curly",
                            "Found Right Curly", "Found Name", "Found From", "Found To",
                            "Found Section", "Found Quoted String \"%s\"",
                            "Found Unsupported Token %", "Found Identifier hextoasciiidentifier41",
                            "Hex to Ascii invoked  A"));
}

TEST_F(AttributeScanner, ATokenOverTheLimitEndsTheProcess) {
    const std::string longest(262142, 'a');
    const std::string longest_body(262140, '\\');
    EXPECT_TRUE(scan("=" + longest + " \"" + longest_body + '"') ==
                "EQUAL STRING(" + longest + ") STRING(" + longest_body + ')');

    const char* message = "input buffer overflow, can't enlarge buffer because scanner uses REJECT";
    EXPECT_EXIT(scan("=" + longest + 'a'), ExitedWithCode(2), message);
    EXPECT_EXIT(scan('"' + longest_body + "a\""), ExitedWithCode(2), message);
}

TEST_F(AttributeScanner, AFailingStreamEndsTheProcess) {
    struct FAILING_BUFFER : std::streambuf {
        int_type underflow() override { throw std::runtime_error("unreadable"); }
    } failing;
    std::istream stream(&failing);
    nivra_yyFlexLexer lexer(&stream, nullptr);
    EXPECT_EXIT(scan(lexer), ExitedWithCode(2), "input in flex scanner failed");
}

TEST_F(AttributeScanner, ChangesStreamsAndBuffersWithoutLosingItsPlace) {
    std::istringstream first("a=b"), second("c;"), third("d");
    nivra_yyFlexLexer lexer(nullptr, nullptr);
    nivra_init_parser(table.get(), nullptr, nullptr);
    yy_buffer_state* outer = lexer.yy_create_buffer(&first, 16);
    yy_buffer_state* inner = lexer.yy_create_buffer(&second, 16);

    const char* value = nullptr;
    lexer.yy_switch_to_buffer(outer);
    lexer.yylex(&value);
    lexer.yyunput('{');
    lexer.yy_switch_to_buffer(inner);
    EXPECT_EQ(scan(lexer), "STRING(c) SEMICOLON");
    lexer.yy_switch_to_buffer(outer);
    lexer.yy_delete_buffer(inner);
    EXPECT_EQ(scan(lexer), "LEFT_CURLY EQUAL STRING(b)");

    std::ostringstream output;
    lexer.switch_streams(&third, &output);
    lexer.LexerOutput("xy", 1);
    EXPECT_EQ(scan(lexer), "STRING(d)");
    EXPECT_EQ(output.str(), "x");
}

} // namespace
