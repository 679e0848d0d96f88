/// How the library spells data-model objects.
#pragma once

#include "platform/data_model_constraints.h"
#include "platform/data_model_instances.h"

#include <fmt/format.h>

#include <string>

/// The style of names in debug lines and reports.
constexpr DDM_NAME_STYLE NIVRA_NAME_STYLE{0, '|', '|', "[%d:%d]"};

/// Where a statement was written, as in "top.zsf:12".
inline std::string nivra_origin_of(const DDM_CONSTRAINT_STMT& statement) {
    return fmt::format("{}:{}", statement.get_file_name(), statement.get_file_lineno());
}
