#pragma once

#include "nivra_export.h"

#include <string>

class NIVRA_STRING_TABLE;

/// Whether `path` names a project settings file, judged by its extension alone.
NIVRA_EXPORT bool is_zsf_file(const std::string& path);

/// Creates and destroys the library's process-wide information. The two calls alternate, starting
/// with `initialize`; any other order is an internal error.
class NIVRA_EXPORT NIVRA_INITIALIZER {
public:
    /// `table` is where state machines intern their names. It is not null, and is borrowed until
    /// `uninitialize`.
    static void initialize(NIVRA_STRING_TABLE* table);
    static void uninitialize();
};
