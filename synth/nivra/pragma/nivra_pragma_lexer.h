/// The scanner of `vorlan_attribute` texts. The token numbers are those of nivra_pragma_grammar.y.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>

class NIVRA_STRING_TABLE;

/// A stream with the characters that were read from it and are not yet used up.
struct yy_buffer_state;

/// What the parser needs of a scanner: the tokens, and where the current one stands.
class FlexLexer {
public:
    FlexLexer() = default;
    FlexLexer(const FlexLexer&) = delete;
    FlexLexer& operator=(const FlexLexer&) = delete;
    virtual ~FlexLexer() = default;

    /// Scans `buffer` from now on and owns it; the buffer it replaces is the caller's again.
    virtual void yy_switch_to_buffer(yy_buffer_state* buffer) = 0;

    /// A new buffer for tokens of up to `size` - 2 characters. The stream is borrowed.
    virtual yy_buffer_state* yy_create_buffer(std::istream* input, int size) = 0;

    /// Frees a buffer, the current one included.
    virtual void yy_delete_buffer(yy_buffer_state* buffer) = 0;

    /// Drops what was read ahead and goes on with `input`. Line and column count on.
    virtual void yyrestart(std::istream* input) = 0;

    /// The next token, 0 at the end. `value` points to a `const char*`, which receives the interned
    /// value of a STRING or UNSUPPORTED token and is left alone by any other.
    virtual int yylex(void* value) = 0;

    /// Changes either stream; null keeps the present one.
    virtual void switch_streams(std::istream* input, std::ostream* output) = 0;

    /// Reads one character, whatever `max_size` is: 1, or 0 at the end, or -1 when the read fails.
    virtual int LexerInput(char* buffer, int max_size) = 0;
    virtual void LexerOutput(const char* buffer, int size) = 0;

    /// Writes the message to the standard error stream and ends the process with status 2.
    virtual void LexerError(const char* message) = 0;

    virtual void init_yy_location();

    /// Moves the location over the current token, whose newlines the line counter already has.
    virtual void set_yy_location();
    virtual void set_prev_location();

    /// The current token as it was written, quotes and all; a hexadecimal identifier decoded; empty
    /// at the end. Good until the next token is sought.
    const char* token_text() const { return yytext; }

    /// Line and column, both from 1, just after the current token.
    int lineno() const { return yylineno; }
    int column() const { return yy_column; }

    /// Line and column at which the current token starts.
    int start_lineno() const { return prev_lineno; }
    int start_column() const { return prev_column; }

protected:
    const char* yytext = "";
    int yyleng = 0;
    int yylineno = 1;
    int yy_column = 1;
    int prev_lineno = 0;
    int prev_column = 0;
};

/// The scanner. At each point it takes the longest token, so `"a\" b"` is one string while `"a\"`
/// is the string `a\`. A character that starts no token, a carriage return too, is UNSUPPORTED.
///
/// A token of more than MAX_TOKEN_LENGTH characters ends the process through LexerError, and so
/// does as long a run of white space or search for a closing quote.
///
/// With the hexadecimal switch on, an identifier that starts with "hextoasciiidentifier" stands for
/// the text that the pairs of characters after it encode. Only 0-9 and a-f are digits; any other
/// character counts as its own code. An odd character at the end is ignored, and a zero byte ends
/// the text.
class nivra_yyFlexLexer : public FlexLexer {
public:
    static constexpr int MAX_TOKEN_LENGTH = 262142;

    /// The streams are borrowed; null means the standard input or output.
    nivra_yyFlexLexer(std::istream* input, std::ostream* output);
    ~nivra_yyFlexLexer() override;

    void yy_switch_to_buffer(yy_buffer_state* buffer) override;
    yy_buffer_state* yy_create_buffer(std::istream* input, int size) override;
    void yy_delete_buffer(yy_buffer_state* buffer) override;
    void yyrestart(std::istream* input) override;
    int yylex(void* value) override;
    void switch_streams(std::istream* input, std::ostream* output) override;
    int LexerInput(char* buffer, int max_size) override;
    void LexerOutput(const char* buffer, int size) override;
    [[noreturn]] void LexerError(const char* message) override;

    /// Makes `character` the next to be scanned, in the place of the last one used up.
    void yyunput(int character);

private:
    struct FIXED_TOKEN;

    static constexpr int END_OF_TEXT = -1;

    yy_buffer_state& current_buffer();

    /// The unread character at `offset`, as an unsigned byte, or END_OF_TEXT.
    int peek(std::size_t offset);
    bool read_more();

    template <class PREDICATE>
    std::size_t length_of_run(PREDICATE belongs);
    std::size_t length_of_quoted_string();
    const FIXED_TOKEN* match_fixed_token();

    /// Makes the next `length` characters the current token, and returns its text.
    char* take(std::size_t length);
    const char* take_identifier(std::size_t length);
    const char* take_quoted_string(std::size_t length);

    std::istream* m_input = nullptr;
    std::ostream* m_output = nullptr;
    std::unique_ptr<yy_buffer_state> m_buffer;
    bool m_started = false;
};

// Set by nivra_init_parser for each parse.
extern NIVRA_STRING_TABLE* nivra_string_table;
extern bool nivra_debug;
extern bool nivra_enable_hex_pragma_values;

/// 1: no further stream follows the end of this one.
int nivra_yywrap();

/// The text, interned in nivra_string_table.
const char* nivra_alloc_string(const char* text, int length);

/// Write a debug line when nivra_debug is set, and format nothing when it is not.
void nivra_debug_lex(const char* label);
void nivra_debug_lex(const char* label, const char* text);
