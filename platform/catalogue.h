/// The assignment catalogue: which settings exist, what values they take and where they may stand.
///
/// Names and listed values match without regard to case.
#pragma once

#include "platform/device.h"
#include "platform/export.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The number of a setting, or of a parameter's type. A host may add numbers of its own.
enum ACF_VARIABLE_TYPE_ENUM : std::uint32_t {
    ACF_VARIABLE_NONE = 0,

    // Sample settings, each known to users by the name that follows "ACF_".
    ACF_KEEP_NODE = 1,    ///< ON or OFF; formerly YES or NO.
    ACF_LOAD_LIMIT = 2,   ///< An integer.
    ACF_PACK_STYLE = 3,   ///< DENSE, SPARSE or BALANCED; TIGHT is the old form of DENSE.
    ACF_REGION_LABEL = 4, ///< Any text; may be made in a section.
    ACF_BUILD_EFFORT = 5, ///< LOW or HIGH; global only.

    // Settings that synth_nivra knows by number.
    ACF_UNCHECKED_NOTE = 219,  ///< An attribute may give it any value, on any entity.
    ACF_TARGET_FAMILY = 418,   ///< The name of the device family; global only.
    ACF_TARGET_DEVICE = 778,   ///< The name of the device; global only.
    ACF_ENTITY_OVERRIDE = 987, ///< ON or OFF; global, yet an attribute may make it on an entity.

    // The types of parameters.
    ACF_PARAMETER_GENERIC = 416, ///< Reported to front ends as ACF_PARAMETER_UNKNOWN.
    ACF_PARAMETER_UNSIGNED_DEC = 531,
    ACF_PARAMETER_SIGNED_DEC = 532,
    ACF_PARAMETER_TEXT = 533,
    ACF_PARAMETER_UNSIGNED_HEX = 534,
    ACF_PARAMETER_SIGNED_HEX = 535,
    ACF_PARAMETER_UNSIGNED_BIN = 536,
    ACF_PARAMETER_SIGNED_BIN = 537,
    ACF_PARAMETER_UNSIGNED_OCT = 538,
    ACF_PARAMETER_SIGNED_OCT = 539,
    ACF_PARAMETER_VERBATIM_1 = 540,
    ACF_PARAMETER_VERBATIM_2 = 541,
    ACF_PARAMETER_UNSIGNED_REAL = 542,
    ACF_PARAMETER_UNSIZED_BIT = 543,
    ACF_PARAMETER_SIGNED_REAL = 544,
    ACF_PARAMETER_E_LITERAL = 545,
    ACF_PARAMETER_VERBATIM_3 = 546,
    ACF_PARAMETER_P_LITERAL = 547,
    ACF_PARAMETER_UNKNOWN = 548,
};

enum ACF_SECTION_TYPE_ENUM : std::uint8_t {
    ACF_SECTION_NONE = 0,
    ACF_SECTION_SYNTHESIS = 1, ///< A sample section of global settings.
    ACF_SECTION_ENTITY = 39,   ///< Holds the assignments made on one entity.
};

/// The arguments that a source file can carry.
enum ACF_ARGUMENT_TYPE_ENUM : std::uint8_t {
    ACF_ARGUMENT_NONE = 0,
    ACF_ARGUMENT_DIALECT = 1,
    ACF_ARGUMENT_OWNER = 2,
};

/// A value of a setting that has a list of values: its position in that list, counted from 1.
enum ACF_ENUM_VALUE_ENUM : std::uint32_t { ACF_ENUM_VALUE_NONE = 0 };

/// What a setting may be made on, besides the whole project.
enum ACF_TARGET_CATEGORY { ACF_TARGET_ENTITY = 4, ACF_TARGET_SECTION = 6 };

/// ACF_VARIABLE_NONE for a name that the catalogue does not know.
PLATFORM_EXPORT ACF_VARIABLE_TYPE_ENUM acf_user_name_to_variable_type(const char* name);

/// Never null: empty for a number that the catalogue does not know.
PLATFORM_EXPORT const char* acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM variable);

PLATFORM_EXPORT bool acf_is_obsolete_assignment_name(const char* name);
PLATFORM_EXPORT bool acf_is_legal_value(ACF_VARIABLE_TYPE_ENUM variable, const char* value);

/// Today's form of an old value, owned by the catalogue; null when `value` is no old form.
/// This catalogue's old forms are the same in every family.
PLATFORM_EXPORT const char* acf_convert_old_value_to_new(ACF_VARIABLE_TYPE_ENUM variable,
                                                         const char* value, DEV_FAMILY_ENUM family);

/// Whether the setting may have that kind of target. The two flags mean nothing here.
PLATFORM_EXPORT bool acf_test_file_category_target_type(ACF_VARIABLE_TYPE_ENUM variable,
                                                        ACF_TARGET_CATEGORY category, bool, bool);

/// How the databases read the text of a value. A text of another kind reads as false, 0 or none.
PLATFORM_EXPORT bool acf_value_to_bool(const std::string& value);
PLATFORM_EXPORT int acf_value_to_int(const std::string& value);
PLATFORM_EXPORT ACF_ENUM_VALUE_ENUM acf_value_to_enum(ACF_VARIABLE_TYPE_ENUM variable,
                                                      const std::string& value);

namespace HOST {

/// One row of the catalogue.
struct SETTING {
    enum VALUE_KIND { ANY_TEXT, INTEGER, LISTED };

    std::string name;
    ACF_VARIABLE_TYPE_ENUM variable = ACF_VARIABLE_NONE;
    VALUE_KIND kind = ANY_TEXT;
    std::vector<ACF_TARGET_CATEGORY> targets = {};
    std::vector<std::string> listed_values = {};
    std::vector<std::pair<std::string, std::string>> old_forms = {}; ///< Old form, today's form.
};

/// False, and nothing changes, when the name or the number is taken or the number is 0.
PLATFORM_EXPORT bool add_setting(SETTING setting);

PLATFORM_EXPORT void add_obsolete_name(std::string name);

} // namespace HOST
