/*
 * Builds the numbered messages about attribute texts, and posts messages. A constructor picks an
 * id and a format text and calls make, which fills in the arguments and sets the id; debug
 * messages go through make_debug, which sets a module tag and level instead. The id table and the
 * type table are matched by index and given to the registrar when the library loads.
 * nivra_post_message takes over a finished message, attaches a source location if there is one,
 * posts it and deletes it.
 */
#include "synth/nivra/pragma/nivra_msgs.h"

#include "nivra_check.h"
#include "platform/memory.h"

#include <array>
#include <cstdarg>
#include <iterator>
#include <memory>

namespace {

enum MESSAGE_ID : unsigned int {
    ENIVRA_INVALID_ATTR_NAME = 271000,
    WNIVRA_OBSOLETE_ATTR_NAME = 271001,
    ENIVRA_INVALID_ATTR_VALUE = 271002,
    ENIVRA_INVALID_ATTR_SECTION = 271003,
    ENIVRA_PARSING_ERROR = 271004,
    ENIVRA_FULLY_SPECIFIED = 271005,
    ENIVRA_INCOMPLETE_PT2PT = 271006,
    ENIVRA_MULTI_ASGN_SOURCE = 271007,
    ENIVRA_MULTI_ASGN_TARGET = 271008,
    ENIVRA_MULTI_ASGN_SECTION = 271009,
    ENIVRA_BAD_ATTR_VALUE = 271010,
    ENIVRA_INVALID_ENTITY_ASGN = 271011,
    ENIVRA_BAD_VORLAN_ATTRIBUTE = 271012,
    ENIVRA_BAD_INST_VORLAN_ATTRIBUTE = 271013,
};

// Only ids listed here reach the registrar, so a new enumerator needs an entry in this table too.
constexpr unsigned int nivra_msg_ids[] = {
    ENIVRA_INVALID_ATTR_NAME,    WNIVRA_OBSOLETE_ATTR_NAME,
    ENIVRA_INVALID_ATTR_VALUE,   ENIVRA_INVALID_ATTR_SECTION,
    ENIVRA_PARSING_ERROR,        ENIVRA_FULLY_SPECIFIED,
    ENIVRA_INCOMPLETE_PT2PT,     ENIVRA_MULTI_ASGN_SOURCE,
    ENIVRA_MULTI_ASGN_TARGET,    ENIVRA_MULTI_ASGN_SECTION,
    ENIVRA_BAD_ATTR_VALUE,       ENIVRA_INVALID_ENTITY_ASGN,
    ENIVRA_BAD_VORLAN_ATTRIBUTE, ENIVRA_BAD_INST_VORLAN_ATTRIBUTE,
};

// Works out, at compile time, the type of the id at the same index. Everything except the one id
// named in the test becomes an error, so a further warning has to be added to that test.
constexpr auto nivra_msg_id_types = [] {
    std::array<MSG_POST_TYPE, std::size(nivra_msg_ids)> types{};
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] =
            nivra_msg_ids[i] == WNIVRA_OBSOLETE_ATTR_NAME ? MSG_POST_WARNING : MSG_POST_ERROR;
    return types;
}();

// Objects in one source file are constructed in the order of their definitions and destroyed in
// reverse, so the memory tag exists before the registrar and outlasts it.
const MEM_INITIALIZER memory_tag(NIVRA_MODULE_TAG);
const MSG_ID_REGISTRAR nivra_msg_id_registrar(nivra_msg_ids, nivra_msg_id_types.data(),
                                              nivra_msg_id_types.size());

// Arguments fill the numbered places by position, the first %1 and the second %2, with !s! for
// text and !d! for an integer. Nothing here compares them with the format, so each caller must
// keep the two in step.
template <class MESSAGE, class... ARGUMENTS>
MESSAGE* make(MESSAGE_ID id, const char* format, ARGUMENTS... arguments) {
    // The smart pointer frees the message if filling it throws; after that, release hands it to
    // the caller.
    auto message = std::make_unique<MESSAGE>(nullptr);
    message->fill_args(format, arguments...);
    message->set_id(id);
    return message.release();
}

// Expects a va_list that has been started, and leaves va_end to the caller.
MSG_D* make_debug(MSG_D_LEVEL level, const char* format, va_list arguments) {
    auto message = std::make_unique<MSG_D>(nullptr);
    message->fill_args_from_list(format, arguments);
    message->set_enabled(NIVRA_MODULE_TAG, level);
    return message.release();
}

} // namespace

namespace MSG_NIVRA {

MSG_E* E::INVALID_ATTR_NAME(const std::string& name) {
    return make<MSG_E>(
        ENIVRA_INVALID_ATTR_NAME,
        "Can't process assignment. Attribute name \"%1!s!\" is illegal -- use a legal attribute "
        "for assignment in VORLAN_ATTRIBUTE assignment./ENIVRA_INVALID_ATTR_NAME",
        name.c_str());
}

MSG_W* W::OBSOLETE_ATTR_NAME(const std::string& name) {
    // Suppression is looked up when the warning is built. The null warning is still a real object,
    // so the caller can post and delete it like any other.
    if (MSG_INDEX::get_default_index()->is_suppressed(WNIVRA_OBSOLETE_ATTR_NAME))
        return new MSG_W_NULL;
    return make<MSG_W>(
        WNIVRA_OBSOLETE_ATTR_NAME,
        "Ignored obsolete assignment \"%1!s!\" in vorlan_attribute/WNIVRA_OBSOLETE_ATTR_NAME",
        name.c_str());
}

// The value comes before the name, in the parameters as in the text: ("7", "keep") reads as value
// "7" for attribute "keep".
MSG_E* E::INVALID_ATTR_VALUE(const std::string& value, const std::string& name) {
    return make<MSG_E>(ENIVRA_INVALID_ATTR_VALUE,
                       "Can't process assignment. Attribute value \"%1!s!\" for attribute "
                       "\"%2!s!\" is illegal -- use a legal attribute value for assignment in "
                       "VORLAN_ATTRIBUTE assignment./ENIVRA_INVALID_ATTR_VALUE",
                       value.c_str(), name.c_str());
}

MSG_E* E::INVALID_ATTR_SECTION(const std::string& section, const std::string& name) {
    return make<MSG_E>(ENIVRA_INVALID_ATTR_SECTION,
                       "Can't process assignment. Attribute section \"%1!s!\" for attribute "
                       "\"%2!s!\" is illegal -- use a legal attribute section for assignment in "
                       "VORLAN_ATTRIBUTE assignment./ENIVRA_INVALID_ATTR_SECTION",
                       section.c_str(), name.c_str());
}

MSG_E* E::PARSING_ERROR(const std::string& text, int line) {
    return make<MSG_E>(
        ENIVRA_PARSING_ERROR,
        "Can't process assignment. Attribute format is illegal -- parsing error %1!s! (line "
        "%2!d!). Use legal format for VORLAN_ATTRIBUTE assignment./ENIVRA_PARSING_ERROR",
        text.c_str(), line);
}

MSG_E* E::FULLY_SPECIFIED(const std::string& source, const std::string& destination) {
    return make<MSG_E>(ENIVRA_FULLY_SPECIFIED,
                       "Can't create assignment -- source \"%1!s!\" and destination \"%2!s!\" "
                       "already specified for point-to-point assignment/ENIVRA_FULLY_SPECIFIED",
                       source.c_str(), destination.c_str());
}

// The format has no numbered places, so no arguments are passed.
MSG_E* E::INCOMPLETE_PT2PT() {
    return make<MSG_E>(ENIVRA_INCOMPLETE_PT2PT,
                       "Can't create assignment -- point-to-point assignment does not contain both "
                       "source and destination values/ENIVRA_INCOMPLETE_PT2PT");
}

// This message and the next two report a value given more than once, and differ in the option
// concerned: -from, then -to, then -section_id.
MSG_E* E::MULTI_ASGN_SOURCE(const std::string& value) {
    return make<MSG_E>(ENIVRA_MULTI_ASGN_SOURCE,
                       "Can't process assignment. Attribute format is illegal -- multiple source "
                       "values \"%1!s!\" specified for assignment using '-from' option. Use legal "
                       "format for VORLAN_ATTRIBUTE assignment./ENIVRA_MULTI_ASGN_SOURCE",
                       value.c_str());
}

MSG_E* E::MULTI_ASGN_TARGET(const std::string& value) {
    return make<MSG_E>(
        ENIVRA_MULTI_ASGN_TARGET,
        "Can't process assignment. Attribute format is illegal -- multiple destination values "
        "\"%1!s!\" specified for the assignment using '-to' option. Use legal format for "
        "VORLAN_ATTRIBUTE assignment./ENIVRA_MULTI_ASGN_TARGET",
        value.c_str());
}

MSG_E* E::MULTI_ASGN_SECTION(const std::string& value) {
    return make<MSG_E>(
        ENIVRA_MULTI_ASGN_SECTION,
        "Can't process assignment. Attribute format is illegal -- multiple section identifier "
        "values \"%1!s!\" specified for the assignment using '-section_id' option. Use legal "
        "format for VORLAN_ATTRIBUTE assignment./ENIVRA_MULTI_ASGN_SECTION",
        value.c_str());
}

MSG_E* E::BAD_ATTR_VALUE(const std::string& value) {
    return make<MSG_E>(
        ENIVRA_BAD_ATTR_VALUE,
        "Unrecognizable value %1!s! -- put the value within quotation marks/ENIVRA_BAD_ATTR_VALUE",
        value.c_str());
}

MSG_E* E::INVALID_ENTITY_ASGN(const std::string& name) {
    return make<MSG_E>(
        ENIVRA_INVALID_ENTITY_ASGN,
        "Can't make global setting %1!s! using VORLAN_ATTRIBUTE/ENIVRA_INVALID_ENTITY_ASGN",
        name.c_str());
}

MSG_E* E::BAD_VORLAN_ATTRIBUTE(const std::string& text) {
    return make<MSG_E>(
        ENIVRA_BAD_VORLAN_ATTRIBUTE,
        "Can't process VORLAN_ATTRIBUTE \"%1!s!\" from design file/ENIVRA_BAD_VORLAN_ATTRIBUTE",
        text.c_str());
}

// Says in addition which instance the text is on; that name fills %2.
MSG_E* E::BAD_INST_VORLAN_ATTRIBUTE(const std::string& text, const std::string& instance) {
    return make<MSG_E>(ENIVRA_BAD_INST_VORLAN_ATTRIBUTE,
                       "Can't process VORLAN_ATTRIBUTE \"%1!s!\" on %2!s! from design "
                       "file/ENIVRA_BAD_INST_VORLAN_ATTRIBUTE",
                       text.c_str(), instance.c_str());
}

// A variadic function cannot pass its arguments straight on to another one, so both overloads open
// a va_list and share make_debug.
MSG_D* DEBUG_MSG(MSG_D_LEVEL level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    MSG_D* message = make_debug(level, format, arguments);
    // Has to be called in the function that called va_start, once the arguments have been used.
    va_end(arguments);
    return message;
}

MSG_D* DEBUG_MSG(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    MSG_D* message = make_debug(MSG_D_NORMAL, format, arguments);
    va_end(arguments);
    return message;
}

} // namespace MSG_NIVRA

void nivra_post_message(MSG_POST* message, MSG_LOCATION_SCHEMA* location, const char* text) {
    // Ownership is taken first, so the message is deleted even if adding the location or posting
    // throws. The message must not be null.
    const std::unique_ptr<MSG_POST> owned(message);
    // The location has to be attached before the post to be part of what is posted. Its file name
    // is taken from the unmodified source.
    if (location)
        message->add_location(location->get_unmodified_source().get_string(), location, "", text);
    message->post();
}
