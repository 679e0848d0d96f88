/// The file service: paths and the kinds of file.
#pragma once

#include "platform/export.h"

#include <cstdint>
#include <string>
#include <utility>

enum FIO_FILE_TYPE : std::uint16_t {
    FIO_FILE_UNKNOWN = 0,
    FIO_FILE_DESIGN = 1,    ///< .design
    FIO_FILE_INCLUDE = 2,   ///< .include
    FIO_FILE_NETLIST = 3,   ///< .gates
    FIO_FILE_SETTINGS = 81, ///< .zsf, a project's settings
};

/// The name of a file. It is only text: nothing here asks whether the file exists.
class PLATFORM_EXPORT FIO_PATH {
public:
    FIO_PATH() = default;
    explicit FIO_PATH(std::string text) : m_text(std::move(text)) {}

    /// The path as it was given.
    const std::string& str() const { return m_text; }

    /// An absolute or empty path as it is; any other below the project directory, if there is one.
    std::string fullpath() const;

    /// What follows the last dot of the file's own name; empty when that has no dot.
    std::string extension() const;

private:
    std::string m_text;
};

class PLATFORM_EXPORT FIO_EXTENSION_TYPE_INFO {
public:
    /// The kind that an extension (without its dot, in either case) stands for.
    static FIO_FILE_TYPE get_extension_type(const std::string& extension);
};

namespace HOST {

/// Sets the directory that relative paths start from; empty, as at first, for none.
PLATFORM_EXPORT void set_project_directory(const std::string& directory);

/// The project directory with a closing slash, or empty.
PLATFORM_EXPORT const std::string& project_directory();

} // namespace HOST
