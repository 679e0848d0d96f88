#pragma once

#include "platform/data_model_instances.h"

/// How the library's debug lines and reports spell the names of data-model objects.
constexpr DDM_NAME_STYLE NIVRA_NAME_STYLE{0, '|', '|', "[%d:%d]"};
