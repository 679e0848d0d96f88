/*
 * Finds files by trying directories in a fixed order, and compares and lowers text without regard
 * to the locale.
 */
#include "platform/general.h"

#include "platform/process_wide.h"

#include <cstring>
#include <filesystem>

namespace {

struct SEARCH_PATH {
    std::vector<std::string> directories;
};

// Unsigned, so that bytes above 127 sort behind ASCII, as they do in strcmp.
unsigned char to_lower(char character) {
    const bool upper = character >= 'A' && character <= 'Z';
    return static_cast<unsigned char>(upper ? character - 'A' + 'a' : character);
}

bool exists(const FIO_PATH& path) {
    std::error_code unreadable;
    // With an error code the call does not throw; a path that cannot be examined counts as
    // missing.
    return std::filesystem::exists(path.fullpath(), unreadable);
}

} // namespace

FIO_PATH gen_find_file(const std::string& name) {
    FIO_PATH as_given(name);
    if (exists(as_given))
        return FIO_PATH(as_given.fullpath());
    for (const std::string& directory : process_wide<SEARCH_PATH>().directories) {
        // A relative search directory is itself taken below the project directory, because exists
        // goes through fullpath.
        const FIO_PATH candidate(directory + '/' + name);
        if (exists(candidate))
            return FIO_PATH(candidate.fullpath());
    }
    return as_given;
}

std::string gen_get_relative_path_if_starts_with_project_dir(const std::string& path) {
    const std::string& project = HOST::project_directory();
    // The closing slash keeps neighbours apart: with "/p/", "/p/a" becomes "a" but "/pq/a" stays.
    // An empty project directory matches and removes nothing.
    return path.compare(0, project.size(), project) == 0 ? path.substr(project.size()) : path;
}

int gen_strcmp(const char* a, const char* b) {
    return std::strcmp(a, b);
}

int gen_stricmp(const char* a, const char* b) {
    // The end of `b` stops the loop as well, because its zero differs from any other character.
    // "ab" against "A" leaves 'b' minus 0, which is positive.
    while (*a != '\0' && to_lower(*a) == to_lower(*b)) {
        ++a;
        ++b;
    }
    return to_lower(*a) - to_lower(*b);
}

void gen_tolower(std::string& text) {
    for (char& character : text)
        character = static_cast<char>(to_lower(character));
}

void HOST::set_search_directories(std::vector<std::string> directories) {
    process_wide<SEARCH_PATH>().directories = std::move(directories);
}
