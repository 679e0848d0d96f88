#include "platform/hierarchy_db.h"

bool HDB_OPTION::value_is_ok(ACF_VARIABLE_TYPE_ENUM variable, const char* value) {
    return acf_is_legal_value(variable, value);
}
