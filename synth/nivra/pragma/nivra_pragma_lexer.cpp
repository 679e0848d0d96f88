/*
 * Cuts a stream of attribute text into tokens for a parser. yylex skips white space and measures
 * the next token by peeking ahead, which uses nothing up; take then makes the measured characters
 * the current token and moves line and column on. peek fetches characters as needed through
 * read_more and LexerInput. Because take ends a token with a NUL inside the buffer, the character
 * beneath it is kept aside and must be restored before scanning goes on. Token values are interned
 * in nivra_string_table, which has to be set first.
 */
#include "synth/nivra/pragma/nivra_pragma_lexer.h"

#include "nivra_check.h"
#include "nivra_pragma_grammar.h"
#include "nivra_string_table.h"
#include "synth/nivra/common/nivra_debug.h"
#include "synth/nivra/pragma/nivra_pragma_values.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>

NIVRA_STRING_TABLE* nivra_string_table = nullptr;
bool nivra_debug = false;
bool nivra_enable_hex_pragma_values = false;

// Characters before `next` are used up, those from `next` to `end` are read but unused, and the
// places from there to `capacity` are free.
struct yy_buffer_state {
    /// Makes the character at `next`, which the NUL after a token hides, readable again.
    void restore_hidden() {
        if (hidden)
            characters[next] = *hidden;
        hidden.reset();
    }

    std::istream* input = nullptr;
    std::unique_ptr<char[]> characters; ///< Uninitialised from `end` on.
    std::size_t capacity = 0;           ///< Without the place for a closing NUL.
    std::size_t next = 0;               ///< The first character that no token has used up.
    std::size_t end = 0;                ///< One past the last character read.
    // What the NUL at `next` replaced. Empty if the token stopped at `end`, where nothing had been
    // read yet.
    std::optional<char> hidden;
};

struct nivra_yyFlexLexer::FIXED_TOKEN {
    std::string_view text;
    int number;
    const char* debug_label;
};

namespace {

/// The longest token, the character that shows it has ended, and a NUL.
constexpr int BUFFER_SIZE = nivra_yyFlexLexer::MAX_TOKEN_LENGTH + 2;

constexpr std::string_view HEX_PREFIX = "hextoasciiidentifier";

// Hyphen and equals sign are not included, so `a=b` gives three tokens and options such as -from
// are left to match_fixed_token.
constexpr auto IDENTIFIER_CHARACTERS = [] {
    std::array<bool, 256> table{};
    for (const char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                 "abcdefghijklmnopqrstuvwxyz"
                                                 "0123456789_$*.:[]|~"))
        table[character] = true;
    return table;
}();

// The lower bound keeps END_OF_TEXT, which is -1, from being used as an index.
constexpr auto is_in_identifier = [](int character) {
    return character >= 0 && IDENTIFIER_CHARACTERS[character];
};

constexpr auto is_white_space = [](int character) {
    return character == ' ' || character == '\t' || character == '\n';
};

const char* intern(std::string_view text) {
    return nivra_alloc_string(text.data(), static_cast<int>(text.size()));
}

} // namespace

void FlexLexer::init_yy_location() {
    yy_column = 1;
    prev_lineno = 0;
    prev_column = 0;
}

void FlexLexer::set_yy_location() {
    const int old_prev_lineno = prev_lineno;
    set_prev_location();
    yy_column += yyleng;
    // The previous token started on the line where this one ends, so there is no newline to look
    // for.
    if (old_prev_lineno == yylineno)
        return;
    for (int i = 0; i < yyleng; ++i) {
        if (yytext[i] == '\n') {
            yy_column = yyleng - i;
            --prev_lineno;
        }
    }
}

void FlexLexer::set_prev_location() {
    prev_lineno = yylineno;
    prev_column = yy_column;
}

nivra_yyFlexLexer::nivra_yyFlexLexer(std::istream* input, std::ostream* output)
    : m_input(input ? input : &std::cin), m_output(output ? output : &std::cout) {}

nivra_yyFlexLexer::~nivra_yyFlexLexer() = default;

int nivra_yyFlexLexer::yylex(void* value) {
    if (!std::exchange(m_started, true))
        init_yy_location();
    const char*& token_value = *static_cast<const char**>(value);

    current_buffer().restore_hidden();
    if (const std::size_t length = length_of_run(is_white_space)) {
        // White space goes through take as well, so that the location moves over it. That hides a
        // character again, hence the second restore.
        take(length);
        m_buffer->restore_hidden();
    }

    if (peek(0) == END_OF_TEXT && nivra_yywrap()) {
        yytext = "";
        yyleng = 0;
        return NIVRA_YYEOF;
    }
    // Identifiers, strings and fixed tokens have no first character in common, so only the
    // fallback for unsupported characters has to come last.
    if (const std::size_t length = length_of_run(is_in_identifier)) {
        token_value = take_identifier(length);
        return STRING;
    }
    if (const std::size_t length = length_of_quoted_string()) {
        token_value = take_quoted_string(length);
        return STRING;
    }
    if (const FIXED_TOKEN* token = match_fixed_token()) {
        take(token->text.size());
        nivra_debug_lex(token->debug_label);
        return token->number;
    }
    // As an argument, take(1) runs with debugging off too, and using up one character keeps the
    // scan moving.
    nivra_debug_lex("Found Unsupported Token", take(1));
    token_value = nivra_alloc_string(yytext, yyleng);
    return UNSUPPORTED;
}

template <class PREDICATE>
std::size_t nivra_yyFlexLexer::length_of_run(PREDICATE belongs) {
    // Both predicates reject END_OF_TEXT, so the run stops there. An offset is kept rather than a
    // pointer because peek may shift the buffer.
    std::size_t length = 0;
    while (belongs(peek(length)))
        ++length;
    return length;
}

// What this reads beyond the string holds no quote, so nothing is searched a second time.
std::size_t nivra_yyFlexLexer::length_of_quoted_string() {
    if (peek(0) != '"')
        return 0;

    // Remembers the last quote that could close the string. For `"a\"` and a newline, the quote at
    // offset 3 sets this to 4, the backslash lets the search go on, and the newline ends it with
    // 4. If it stays 0, the opening quote becomes an UNSUPPORTED token.
    std::size_t longest = 0;
    bool after_backslash = false;
    for (std::size_t offset = 1;; ++offset) {
        const int character = peek(offset);
        if (character == '"')
            longest = offset + 1;
        if (character == END_OF_TEXT || (character == '\n' && !after_backslash))
            return longest;
        if (character == '"' && !after_backslash) {
            peek(longest); // Holds a string to the same limit as every other token.
            return longest;
        }
        // Only the character just before counts, so a quote after two backslashes does not end the
        // search either.
        after_backslash = character == '\\';
    }
}

const nivra_yyFlexLexer::FIXED_TOKEN* nivra_yyFlexLexer::match_fixed_token() {
    // None starts another, so the first match is the longest.
    static constexpr FIXED_TOKEN TOKENS[] = {
        {"=", EQUAL, "Found EQUAL"},
        {",", COMMA, "Found Comma"},
        {";", SEMICOLON, "Found Semi-Colon"},
        {"{", LEFT_CURLY, "Found Left Curly"},
        {"}", RIGHT_CURLY, "Found Right Curly"},
        {"-name", NAME_OPT, "Found Name"},
        {"-from", FROM_OPT, "Found From"},
        {"-to", TO_OPT, "Found To"},
        {"-section_id", SECTION_OPT, "Found Section"},
    };
    for (const FIXED_TOKEN& token : TOKENS) {
        std::size_t length = 0;
        while (length < token.text.size() && peek(length) == token.text[length])
            ++length;
        if (length == token.text.size())
            return &token;
    }
    return nullptr;
}

char* nivra_yyFlexLexer::take(std::size_t length) {
    yy_buffer_state& buffer = *m_buffer;
    char* text = &buffer.characters[buffer.next];
    buffer.next += length;
    if (length == 0)
        LexerError("fatal flex scanner internal error--no action found");
    if (buffer.next > buffer.end)
        LexerError("fatal flex scanner internal error--end of buffer missed");
    // With `to,` unread and a length of 2, the comma is saved and `to` gets its NUL. If the token
    // reaches the end of a full buffer, the NUL goes into the extra place past `capacity`.
    if (buffer.next < buffer.end)
        buffer.hidden = text[length];
    text[length] = '\0';

    yytext = text;
    yyleng = static_cast<int>(length);
    // Must come before set_yy_location, which expects the line number reached after the token.
    yylineno += static_cast<int>(std::count(text, text + length, '\n'));
    set_yy_location();
    return text;
}

const char* nivra_yyFlexLexer::take_identifier(std::size_t length) {
    char* text = take(length);
    nivra_debug_lex("Found Identifier", text);

    const std::string_view token(text, length);
    // The decoded text overwrites the token, but the column has already moved by the written
    // length: `hextoasciiidentifier4142` becomes `AB` with yyleng 2, while the column advances by
    // 24.
    if (nivra_enable_hex_pragma_values && token.substr(0, HEX_PREFIX.size()) == HEX_PREFIX) {
        yyleng = static_cast<int>(nivra_decode_hex(token.substr(HEX_PREFIX.size()), text));
        nivra_debug_lex("Hex to Ascii invoked ", text);
    }
    return nivra_alloc_string(text, yyleng);
}

const char* nivra_yyFlexLexer::take_quoted_string(std::size_t length) {
    const char* text = take(length);
    nivra_debug_lex("Found Quoted String", text);

    // Drops the outer quotes: `"ab"` has length 4 and a body of 2 characters from offset 1. A
    // quote left in the body means nested quotes, which are normalized before interning.
    const std::string_view body(text + 1, length - 2);
    const bool nested = body.find('"') != body.npos;
    return nested ? intern(nivra_normalize_nested_quotes(body)) : intern(body);
}

int nivra_yyFlexLexer::peek(std::size_t offset) {
    const yy_buffer_state& buffer = *m_buffer;
    while (buffer.next + offset >= buffer.end)
        if (!read_more())
            return END_OF_TEXT;
    // Going through unsigned char keeps byte 255 distinct from END_OF_TEXT.
    return static_cast<unsigned char>(buffer.characters[buffer.next + offset]);
}

bool nivra_yyFlexLexer::read_more() {
    yy_buffer_state& buffer = *m_buffer;
    // A full buffer makes room by moving its unread part to the front: with capacity 10 and `next`
    // at 7, three characters move and seven places become free. If `next` is 0, the unread text
    // fills the whole buffer and nothing can be moved.
    if (buffer.end == buffer.capacity) {
        if (buffer.next == 0)
            LexerError("input buffer overflow, can't enlarge buffer because scanner uses REJECT");
        buffer.end -= buffer.next;
        std::memmove(buffer.characters.get(), &buffer.characters[buffer.next], buffer.end);
        buffer.next = 0;
    }

    const int room = static_cast<int>(buffer.capacity - buffer.end);
    const int count = LexerInput(&buffer.characters[buffer.end], room);
    if (count < 0)
        LexerError("input in flex scanner failed");
    buffer.end += count;
    return count > 0;
}

void nivra_yyFlexLexer::yyunput(int character) {
    yy_buffer_state& buffer = current_buffer();
    // Must precede the step back, because the hidden character belongs at the present `next`.
    buffer.restore_hidden();
    if (buffer.next == 0)
        LexerError("flex scanner push-back overflow");
    buffer.characters[--buffer.next] = static_cast<char>(character);
    if (character == '\n')
        --yylineno;
    // The character pushed back has overwritten the end of the old token, so its text is given up.
    yytext = "";
    yyleng = 0;
}

// Made on demand, so yyrestart and yy_delete_buffer can simply drop the buffer and the next scan
// starts a new one on m_input.
yy_buffer_state& nivra_yyFlexLexer::current_buffer() {
    if (!m_buffer)
        m_buffer.reset(yy_create_buffer(m_input, BUFFER_SIZE));
    return *m_buffer;
}

yy_buffer_state* nivra_yyFlexLexer::yy_create_buffer(std::istream* input, int size) {
    auto buffer = std::make_unique<yy_buffer_state>();
    buffer->input = input;
    buffer->capacity = size - 1;
    // The nothrow form returns null on failure, so that running out of memory is reported through
    // LexerError.
    buffer->characters.reset(new (std::nothrow) char[size]);
    if (!buffer->characters)
        LexerError("out of dynamic memory in yy_create_buffer()");
    return buffer.release();
}

void nivra_yyFlexLexer::yy_switch_to_buffer(yy_buffer_state* buffer) {
    // Lets go of the old buffer without freeing it, since it belongs to the caller again.
    static_cast<void>(m_buffer.release());
    m_buffer.reset(buffer);
    // LexerInput reads from m_input, so it has to follow the buffer's stream.
    m_input = buffer->input;
}

void nivra_yyFlexLexer::yy_delete_buffer(yy_buffer_state* buffer) {
    // The current buffer is freed through its owner, which would otherwise free it a second time.
    if (buffer == m_buffer.get())
        m_buffer.reset();
    else
        delete buffer;
}

void nivra_yyFlexLexer::yyrestart(std::istream* input) {
    m_input = input;
    m_buffer.reset();
}

void nivra_yyFlexLexer::switch_streams(std::istream* input, std::ostream* output) {
    if (input)
        yyrestart(input);
    if (output)
        m_output = output;
}

// Reading one character per call takes no more from the stream than the scan has looked at.
int nivra_yyFlexLexer::LexerInput(char* buffer, int /*max_size*/) {
    if (!m_input->good() || m_input->get(*buffer).eof())
        return 0;
    return m_input->bad() ? -1 : 1;
}

void nivra_yyFlexLexer::LexerOutput(const char* buffer, int size) {
    m_output->write(buffer, size);
}

void nivra_yyFlexLexer::LexerError(const char* message) {
    std::cerr << message << std::endl;
    std::exit(2);
}

int nivra_yywrap() {
    return 1;
}

// The length bounds the text, since a string body passed by intern is followed by its closing
// quote and not by a NUL.
const char* nivra_alloc_string(const char* text, int length) {
    const char* result = nivra_string_table->find_string(text, length);
    NIVRA_CHECK_TEXT(result, "result != NULL");
    return result;
}

void nivra_debug_lex(const char* label) {
    if (nivra_debug)
        msg_vdebug(MSG_D_NORMAL, label);
}

// The token is passed as an argument and not as part of the format, so a percent sign in it is
// printed as it stands.
void nivra_debug_lex(const char* label, const char* text) {
    if (nivra_debug)
        msg_vdebug(MSG_D_NORMAL, "%s %s", label, text);
}
