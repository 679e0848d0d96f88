#pragma once

#include "nivra_check.h"
#include "nivra_string_table.h"

#include <cstring>

/// The table's copy of a C string. A null table or text is an internal error.
inline const char* nivra_intern(NIVRA_STRING_TABLE* table, const char* text) {
    NIVRA_CHECK_TEXT(table, "string_table != 0");
    return table->find_string(text, text ? std::strlen(text) : 0);
}
