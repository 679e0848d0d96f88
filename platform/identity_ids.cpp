#include "platform/identity_ids.h"

#include "platform/general.h"
#include "platform/identity_files.h"

#include <functional>
#include <utility>

namespace {

template <class... TEXTS>
std::size_t hash_of(const TEXTS&... texts) {
    std::size_t hash = 0;
    ((hash = hash * 31 + std::hash<std::string>()(texts)), ...);
    return hash;
}

std::string lowered(std::string text) {
    gen_tolower(text);
    return text;
}

} // namespace

GTN_ENTITY_ID::GTN_ENTITY_ID(const DDM_ENTITY& entity)
    : GTN_ENTITY_ID(entity.get_name(), entity.get_library()) {}

GTN_ENTITY_ID::GTN_ENTITY_ID(std::string name, std::string library)
    : m_name(std::move(name)), m_library(std::move(library)) {}

std::size_t GTN_ENTITY_ID::hash() const {
    return hash_of(m_name, m_library);
}

bool GTN_ENTITY_ID::operator==(const GTN_ENTITY_ID& other) const {
    return m_name == other.m_name && m_library == other.m_library;
}

GTN_LOWER_CASE_ENTITY_ID::GTN_LOWER_CASE_ENTITY_ID(const DDM_ENTITY& entity)
    : GTN_LOWER_CASE_ENTITY_ID(entity.get_name(), entity.get_library()) {}

GTN_LOWER_CASE_ENTITY_ID::GTN_LOWER_CASE_ENTITY_ID(std::string name, std::string library)
    : m_lowered(lowered(std::move(name)), lowered(std::move(library))) {}

GTN_SOURCE_FILE_ID::GTN_SOURCE_FILE_ID(const DDM_SOURCE_FILE& file)
    : GTN_SOURCE_FILE_ID(file.get_full_name(),
                         static_cast<const GTN_SOURCE_FILE&>(file).get_library(),
                         static_cast<const GTN_SOURCE_FILE&>(file).get_variant()) {}

GTN_SOURCE_FILE_ID::GTN_SOURCE_FILE_ID(std::string full_name, std::string library,
                                       std::string variant)
    : m_full_name(std::move(full_name)), m_library(std::move(library)),
      m_variant(std::move(variant)) {}

std::size_t GTN_SOURCE_FILE_ID::hash() const {
    return hash_of(m_full_name, m_library, m_variant);
}

bool GTN_SOURCE_FILE_ID::operator==(const GTN_SOURCE_FILE_ID& other) const {
    return m_full_name == other.m_full_name && m_library == other.m_library &&
           m_variant == other.m_variant;
}
