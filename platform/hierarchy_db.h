/// The hierarchy database.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"

class PLATFORM_EXPORT HDB_OPTION {
public:
    /// Whether an option of that setting can hold `value`.
    static bool value_is_ok(ACF_VARIABLE_TYPE_ENUM variable, const char* value);
};
