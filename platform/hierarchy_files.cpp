#include "platform/hierarchy_files.h"

#include "platform/check.h"

namespace {

constexpr struct {
    HDB_SOURCE_FILE::TYPE hdb;
    FIO_FILE_TYPE fio;
} FILE_TYPES[] = {
    {HDB_SOURCE_FILE::TYPE_SETTINGS, FIO_FILE_SETTINGS},
    {HDB_SOURCE_FILE::TYPE_DESIGN, FIO_FILE_DESIGN},
    {HDB_SOURCE_FILE::TYPE_INCLUDE, FIO_FILE_INCLUDE},
    {HDB_SOURCE_FILE::TYPE_NETLIST, FIO_FILE_NETLIST},
};

} // namespace

HDB_SOURCE_FILE::TYPE HDB_SOURCE_FILE::fio_type_to_hdb_type(FIO_FILE_TYPE type) {
    for (const auto& known : FILE_TYPES)
        if (known.fio == type)
            return known.hdb;
    return TYPE_UNKNOWN;
}

FIO_FILE_TYPE HDB_SOURCE_FILE::hdb_type_to_fio_type(TYPE type) {
    for (const auto& known : FILE_TYPES)
        if (known.hdb == type)
            return known.fio;
    return FIO_FILE_UNKNOWN;
}

HDB_SOURCE_FILE::HDB_SOURCE_FILE(const FIO_PATH& path, FIO_FILE_TYPE type, std::string as_written,
                                 std::string variant)
    : m_fio_type(type), m_fio_user_type(type), m_filename(path.fullpath()),
      m_as_written(std::move(as_written)), m_variant(std::move(variant)) {}

bool HDB_SOURCE_FILE::get_fullpath(std::string* out) const {
    if (out)
        *out = m_filename;
    return !m_filename.empty();
}

void HDB_SOURCE_FILE::get_md5_digest(std::string* out) const {
    if (out)
        *out = m_md5_digest;
}

bool HDB_SOURCE_FILE::get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, const char** value) const {
    const auto entry = m_arguments.find(type);
    if (entry == m_arguments.end())
        return false;
    *value = entry->second.c_str();
    return true;
}

bool HDB_SOURCE_FILE::add_argument(ACF_ARGUMENT_TYPE_ENUM type, const char* value) {
    return m_arguments.try_emplace(type, value).second;
}

void HDB_SOURCE_FILE::adopt_flags(const HDB_SOURCE_FILE& sf) {
    PLATFORM_CHECK(&sf != this);
    m_flags = sf.m_flags;
}

const char* const HDB_DESIGN_UNIT::TYPE_STRING[] = {
    "Unknown", "Case-blind HDL", "Device-aware 1", "Device-aware 2", "Case-aware HDL", "Netlist"};

void HDB_DESIGN_UNIT::set_location(MSG_LOCATION_SCHEMA* location) {
    if (location != m_location.get())
        m_location.reset(location);
}
