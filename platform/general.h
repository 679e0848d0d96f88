/// The general utility service: file search and C strings. Letter case means ASCII case.
#pragma once

#include "platform/export.h"
#include "platform/file.h"

#include <string>
#include <vector>

/// The first existing file of that name in the project directory or in one of the search
/// directories; when there is none, the name itself.
PLATFORM_EXPORT FIO_PATH gen_find_file(const std::string& name);

/// `path` without the project directory in front; unchanged when it lies elsewhere.
PLATFORM_EXPORT std::string
gen_get_relative_path_if_starts_with_project_dir(const std::string& path);

/// Negative, 0 or positive as `a` sorts before, with or after `b`. Neither is null.
PLATFORM_EXPORT int gen_strcmp(const char* a, const char* b);

/// As gen_strcmp, without regard to case.
PLATFORM_EXPORT int gen_stricmp(const char* a, const char* b);

PLATFORM_EXPORT void gen_tolower(std::string& text);

namespace HOST {

/// Sets the directories, in order, that gen_find_file tries after the project's.
PLATFORM_EXPORT void set_search_directories(std::vector<std::string> directories);

} // namespace HOST
