/*
 * Resolves paths and extensions as text, against one project directory that the whole process
 * shares.
 */
#include "platform/file.h"

#include "platform/process_wide.h"

#include <boost/algorithm/string/predicate.hpp>

#include <filesystem>

namespace {

struct PROJECT {
    std::string directory;
};

constexpr struct {
    const char* extension;
    FIO_FILE_TYPE type;
} FILE_TYPES[] = {
    {"design", FIO_FILE_DESIGN},
    {"include", FIO_FILE_INCLUDE},
    {"gates", FIO_FILE_NETLIST},
    {"zsf", FIO_FILE_SETTINGS},
};

} // namespace

std::string FIO_PATH::fullpath() const {
    // On Windows a drive alone counts as a root, so "c:a.zsf" is left as it is.
    if (m_text.empty() || std::filesystem::path(m_text).has_root_path())
        return m_text;
    return HOST::project_directory() + m_text;
}

std::string FIO_PATH::extension() const {
    // Whichever comes last decides, so a dot in a directory name does not count: "a.b/c" gives
    // nothing, "a.b/c.zsf" gives "zsf".
    const std::size_t last = m_text.find_last_of("./\\");
    return last != std::string::npos && m_text[last] == '.' ? m_text.substr(last + 1) : "";
}

FIO_FILE_TYPE FIO_EXTENSION_TYPE_INFO::get_extension_type(const std::string& extension) {
    for (const auto& known : FILE_TYPES)
        if (boost::iequals(extension, known.extension, std::locale::classic()))
            return known.type;
    return FIO_FILE_UNKNOWN;
}

void HOST::set_project_directory(const std::string& directory) {
    // Empty must stay empty, since a lone slash would make fullpath turn relative paths into
    // absolute ones.
    const bool needs_slash = !directory.empty() && directory.back() != '/';
    process_wide<PROJECT>().directory = needs_slash ? directory + '/' : directory;
}

const std::string& HOST::project_directory() {
    return process_wide<PROJECT>().directory;
}
