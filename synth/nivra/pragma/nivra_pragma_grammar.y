// The grammar of a `vorlan_attribute` text. There is no error recovery: the first token that fits
// no rule ends the parse.

%require "3.6"
%expect 0
%define api.prefix {nivra_yy}
%define api.pure full
%define api.value.type {const char*}
%param {FlexLexer* lexer}

%code requires {
class FlexLexer;
}

%code {
#include "synth/nivra/pragma/nivra_pragma_lexer.h"
#include "synth/nivra/pragma/nivra_pragma_parser.h"

#define YYINITDEPTH 200
// Bison gives up on filling the last entry, so this lets 20000 be in use.
#define YYMAXDEPTH (20000 + 1)

static int nivra_yylex(const char** value, FlexLexer* lexer) {
    return lexer->yylex(value);
}
}

%token SEMICOLON 258 COMMA 259 EQUAL 260 STRING 261 UNSUPPORTED 263
%token LEFT_CURLY 264 RIGHT_CURLY 265
%token NAME_OPT 266 FROM_OPT 267 TO_OPT 268 SECTION_OPT 269

%%

attribute_spec
    : assignment_list
    ;

assignment_list
    : assignment
    | assignment_list SEMICOLON assignment
    ;

assignment
    : LEFT_CURLY option_list RIGHT_CURLY STRING EQUAL STRING { nivra_register_assignment($4, $6); }
    | option_list NAME_OPT STRING STRING option_list         { nivra_register_assignment($3, $4); }
    | STRING EQUAL STRING                                    { nivra_register_assignment($1, $3); }
    ;

option_list
    : option option_list
    | %empty {}
    ;

// These need no lookahead, so the scanner still stands at the value when a message is posted.
option
    : FROM_OPT STRING         { nivra_set_source(lexer, $2); }
    | TO_OPT STRING           { nivra_set_target(lexer, $2); }
    | SECTION_OPT STRING      { nivra_set_section(lexer, $2); }
    | FROM_OPT UNSUPPORTED    { nivra_reject_option(lexer, $2); }
    | TO_OPT UNSUPPORTED      { nivra_reject_option(lexer, $2); }
    | SECTION_OPT UNSUPPORTED { nivra_reject_option(lexer, $2); }
    ;
