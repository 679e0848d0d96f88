#pragma once

#include <array>
#include <string>

class NIVRA_STRING_TABLE;

/// What the whole process shares between NIVRA_INITIALIZER::initialize and uninitialize.
class NIVRA_PROCESS_INFO {
public:
    /// The table is borrowed; null is an internal error.
    explicit NIVRA_PROCESS_INFO(NIVRA_STRING_TABLE* extractor_str_tbl);

    NIVRA_STRING_TABLE* get_string_table() const { return m_extractor_str_tbl; }

private:
    NIVRA_STRING_TABLE* m_extractor_str_tbl = nullptr;

    // Scratch space that nothing in the library uses.
    [[maybe_unused]] std::array<char, 1024> m_buffer{};
    std::string m_text;
};

/// Owned by NIVRA_INITIALIZER; null while the library is not initialised.
extern NIVRA_PROCESS_INFO* nivra_global_proc_info;
