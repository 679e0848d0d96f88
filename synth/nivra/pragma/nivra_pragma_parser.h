/// The parser of `vorlan_attribute` texts: what surrounds the rules of nivra_pragma_grammar.y.
///
/// Its state is process-wide, so one text is parsed at a time. A faulty option or assignment is
/// reported and dropped, and the parse goes on; only a syntax error ends it.
#pragma once

#include "nivra_asgn_type.h"

#include <list>

class FlexLexer;
class NIVRA_STRING_TABLE;

/// Parses `text` with a new scanner, and answers as nivra_yyparse does.
int nivra_parse_attribute(const char* text, NIVRA_STRING_TABLE* string_table,
                          std::list<NIVRA_ASGN_TYPE>* list, MSG_TEXT_LOCATION_SCHEMA* location);

/// Binds the next parse, and reads the scanner's two configuration switches afresh. The records
/// will be appended to `list`, without locations. All three are borrowed; with a null `location`
/// the messages have none.
void nivra_init_parser(NIVRA_STRING_TABLE* string_table, std::list<NIVRA_ASGN_TYPE>* list,
                       MSG_TEXT_LOCATION_SCHEMA* location);

/// 0 when the text was accepted, 1 after a syntax error, 2 when the parse stack overflowed. The
/// records made before a failure stay in the list.
int nivra_yyparse(FlexLexer* lexer);

/// Reports the current token and the scanner's line as a syntax error. `message` is not used.
void nivra_yyerror(FlexLexer* lexer, const char* message);

/// Give the coming assignment an option. Of a repeated option the first value stays.
void nivra_set_source(FlexLexer* lexer, const char* value);
void nivra_set_target(FlexLexer* lexer, const char* value);
void nivra_set_section(FlexLexer* lexer, const char* value);

/// Reports an option whose value is an unsupported character.
void nivra_reject_option(FlexLexer* lexer, const char* character);

/// Checks an assignment against the catalogue and appends its record if all is well. Either way it
/// uses up the options given so far. Both texts are interned.
void nivra_register_assignment(const char* name, const char* value);
