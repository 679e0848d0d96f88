#pragma once

#include "platform/catalogue.h"

class MSG_TEXT_LOCATION_SCHEMA;

/// One assignment that a design file makes. A plain record, copied by value: it frees nothing.
///
/// Its texts lie in the string table. Its location is a heap copy made for this record alone, and
/// belongs to whoever takes the record from the elaboration context: through a list of their own,
/// `export_assignment` or a netlist clone record. The taker deletes it, once. The library frees
/// only the locations of records that it never handed out.
struct NIVRA_ASGN_TYPE {
    const char* section = nullptr; ///< The value of "-section_id", or null.
    const char* source = nullptr;  ///< The value of "-from", or null.
    const char* target = nullptr;  ///< The value of "-to", or null.
    ACF_VARIABLE_TYPE_ENUM variable_type = ACF_VARIABLE_NONE;
    const char* value = nullptr;                  ///< In today's form, if it was in an old one.
    MSG_TEXT_LOCATION_SCHEMA* location = nullptr; ///< May be null.
};
