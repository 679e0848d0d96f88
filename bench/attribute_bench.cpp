/*
 * Times nivra_parse_attribute on a short text, on many copies of it and on long quoted strings.
 * Each case parses into a fresh list but keeps one string table for all its iterations, and main
 * prints ratios that show what length and backslashes cost.
 */
#include "bench/ratios.h"
#include "nivra_string_table.h"
#include "synth/nivra/pragma/nivra_pragma_parser.h"

#include <memory>

namespace {

const std::string SHORT_TEXT = R"(-name KEEP_NODE ON -to "top|u1|q[3]"; LOAD_LIMIT = 16)";
constexpr int REPEATS = 1000;
constexpr std::size_t LONG_STRING = 262000;

std::string repeated_text() {
    std::string text = SHORT_TEXT;
    // Starts at 1 because the text already holds one copy: 1,000 copies, 999 semicolons.
    for (int i = 1; i < REPEATS; ++i)
        text += ';' + SHORT_TEXT;
    return text;
}

std::string label_of(const std::string& body) {
    return "REGION_LABEL = \"" + body + '"';
}

void parse(benchmark::State& state, const std::string& text) {
    const auto table = std::make_unique<NIVRA_STRING_TABLE>();
    for (auto _ : state) {
        std::list<NIVRA_ASGN_TYPE> records;
        if (nivra_parse_attribute(text.c_str(), table.get(), &records, nullptr) != 0)
            state.SkipWithError("the text did not parse");
    }
}

BENCHMARK_CAPTURE(parse, short, SHORT_TEXT);
BENCHMARK_CAPTURE(parse, repeated, repeated_text());
BENCHMARK_CAPTURE(parse, letters, label_of(std::string(LONG_STRING, 'a')));
BENCHMARK_CAPTURE(parse, backslashes, label_of(std::string(LONG_STRING, '\\')));
// The body keeps its 262,000 characters: a backslash and a quote, then 261,998 backslashes, an
// even number, so none is left over to escape the closing quote.
BENCHMARK_CAPTURE(parse, nested, label_of("\\\"" + std::string(LONG_STRING - 2, '\\')));

} // namespace

int main(int argc, char** argv) {
    const RATIOS ratios(argc, argv);
    // Scaled to one copy: 2 µs against 1,000 µs is 0.002, and times 1,000 that gives 2.
    if (const auto ratio = ratios.of("parse/short", "parse/repeated"))
        RATIOS::print("a short text / the same 1,000 times over, per byte", *ratio * REPEATS, 3);
    RATIOS::print("262,000 backslashes / as many letters",
                  ratios.of("parse/backslashes", "parse/letters"), 5);
    RATIOS::print("the same behind a nested quote / as many letters",
                  ratios.of("parse/nested", "parse/letters"), 5);
}
