#include "synth/nivra/pragma/nivra_pragma_parser.h"

#include "nivra_check.h"
#include "platform/configuration.h"
#include "platform/hierarchy_db.h"
#include "synth/nivra/common/nivra_intern.h"
#include "synth/nivra/pragma/nivra_msgs.h"
#include "synth/nivra/pragma/nivra_pragma_lexer.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

namespace {

std::list<NIVRA_ASGN_TYPE>* nivra_asgn_list = nullptr;
MSG_TEXT_LOCATION_SCHEMA* nivra_location = nullptr;

// The options of the assignment being parsed.
const char* nivra_source = nullptr;
const char* nivra_target = nullptr;
const char* nivra_section = nullptr;

/// Posts at the attribute's line, as many columns on as the scanner has come.
void post_at_token(MSG_POST* message, const FlexLexer& lexer) {
    if (!nivra_location)
        return nivra_post_message(message, nullptr);

    MSG_TEXT_LOCATION_SCHEMA location(nivra_location->get_unmodified_source().get_string(),
                                      nivra_location->get_line(),
                                      nivra_location->get_column() + lexer.column());
    nivra_post_message(message, &location, lexer.token_text());
}

void set_option(const char*& option, const char* value, MSG_E* (*repeated)(const std::string&),
                const FlexLexer& lexer) {
    if (option)
        post_at_token(repeated(value), lexer);
    else
        option = value;
}

/// The value as a record holds it; null when it is legal neither as it is nor converted.
const char* legal_form_of(const char* value, ACF_VARIABLE_TYPE_ENUM type) {
    if (HDB_OPTION::value_is_ok(type, value) || type == ACF_UNCHECKED_NOTE)
        return value;
    const char* converted = acf_convert_old_value_to_new(type, value, DEV_FAMILY_ANY);
    if (converted && HDB_OPTION::value_is_ok(type, converted))
        return nivra_intern(nivra_string_table, converted);
    return nullptr;
}

bool may_target(ACF_VARIABLE_TYPE_ENUM type, ACF_TARGET_CATEGORY category) {
    return acf_test_file_category_target_type(type, category, true, true);
}

} // namespace

int nivra_parse_attribute(const char* text, NIVRA_STRING_TABLE* string_table,
                          std::list<NIVRA_ASGN_TYPE>* list, MSG_TEXT_LOCATION_SCHEMA* location) {
    std::istringstream stream(text);
    nivra_yyFlexLexer lexer(&stream, nullptr);
    // A buffer for the longest legal token is so large that an allocator may map it for each text.
    const auto longest_token = static_cast<int>(
        std::min<std::size_t>(std::strlen(text), nivra_yyFlexLexer::MAX_TOKEN_LENGTH));
    lexer.yy_switch_to_buffer(lexer.yy_create_buffer(&stream, longest_token + 2));
    nivra_init_parser(string_table, list, location);
    return nivra_yyparse(&lexer);
}

void nivra_init_parser(NIVRA_STRING_TABLE* string_table, std::list<NIVRA_ASGN_TYPE>* list,
                       MSG_TEXT_LOCATION_SCHEMA* location) {
    NIVRA_CHECK_TEXT(string_table, "string_table != 0");
    nivra_string_table = string_table;
    nivra_asgn_list = list;
    nivra_location = location;
    nivra_debug = cfg_is_on("nivra_debug_pragma");
    nivra_enable_hex_pragma_values = cfg_is_on("nivra_enable_hex_pragmas");
    nivra_source = nivra_target = nivra_section = nullptr;
}

void nivra_yyerror(FlexLexer* lexer, const char* /*message*/) {
    post_at_token(MSG_NIVRA::E::PARSING_ERROR(lexer->token_text(), lexer->lineno()), *lexer);
}

void nivra_set_source(FlexLexer* lexer, const char* value) {
    set_option(nivra_source, value, MSG_NIVRA::E::MULTI_ASGN_SOURCE, *lexer);
}

void nivra_set_target(FlexLexer* lexer, const char* value) {
    set_option(nivra_target, value, MSG_NIVRA::E::MULTI_ASGN_TARGET, *lexer);
}

void nivra_set_section(FlexLexer* lexer, const char* value) {
    set_option(nivra_section, value, MSG_NIVRA::E::MULTI_ASGN_SECTION, *lexer);
}

void nivra_reject_option(FlexLexer* lexer, const char* character) {
    post_at_token(MSG_NIVRA::E::BAD_ATTR_VALUE(character), *lexer);
}

void nivra_register_assignment(const char* name, const char* value) {
    NIVRA_ASGN_TYPE record;
    record.section = std::exchange(nivra_section, nullptr);
    record.source = std::exchange(nivra_source, nullptr);
    record.target = std::exchange(nivra_target, nullptr);

    bool ok = true;
    const auto reject = [&ok](MSG_POST* message, const char* text) {
        nivra_post_message(message, nivra_location, text);
        ok = false;
    };

    const ACF_VARIABLE_TYPE_ENUM type = acf_user_name_to_variable_type(name);
    if (type == ACF_VARIABLE_NONE) {
        if (acf_is_obsolete_assignment_name(name))
            reject(MSG_NIVRA::W::OBSOLETE_ATTR_NAME(name), name);
        else
            reject(MSG_NIVRA::E::INVALID_ATTR_NAME(name), name);
        return;
    }

    record.variable_type = type;
    record.value = legal_form_of(value, type);
    if (!record.value)
        reject(MSG_NIVRA::E::INVALID_ATTR_VALUE(value, name), value);
    if (record.section && !may_target(type, ACF_TARGET_SECTION))
        reject(MSG_NIVRA::E::INVALID_ATTR_SECTION(record.section, name), value);
    if (type != ACF_ENTITY_OVERRIDE && type != ACF_UNCHECKED_NOTE &&
        !may_target(type, ACF_TARGET_ENTITY))
        reject(MSG_NIVRA::E::INVALID_ENTITY_ASGN(name), name);

    if (ok)
        nivra_asgn_list->push_back(record);
}
