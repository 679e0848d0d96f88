/// The device service: device families and their names.
#pragma once

#include "platform/export.h"

#include <string>

enum DEV_FAMILY_ENUM : int {
    DEV_FAMILY_UNKNOWN = 0,
    DEV_FAMILY_HERON = 1,      ///< "Heron"
    DEV_FAMILY_HERON_LITE = 2, ///< "Heron Lite", based on Heron
    DEV_FAMILY_PLOVER = 3,     ///< "Plover"
    DEV_FAMILY_DEFAULT = 55,   ///< "Default": the family of a design that names none
    DEV_FAMILY_ANY = 78,       ///< "Any": for a question that concerns no one family
};

class PLATFORM_EXPORT DEV_FAMILY_MANAGER {
public:
    /// The family of that name, in either case; DEV_FAMILY_UNKNOWN when there is none.
    DEV_FAMILY_ENUM get_family_enum_by_string(const std::string& name) const;

    /// The family that `family` is a variant of; itself when it is no variant.
    DEV_FAMILY_ENUM get_base_family_enum(DEV_FAMILY_ENUM family) const;
};

/// The name by which users know a family; "Unknown" for a number that is none.
PLATFORM_EXPORT const char* dstr_get_user_string(DEV_FAMILY_ENUM family);
