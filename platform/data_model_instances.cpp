#include "platform/data_model_instances.h"

#include "platform/check.h"

DDM_SOURCE_FILE* DDM_MODULE::get_source_file() const {
    return m_entity ? m_entity->get_source_file() : nullptr;
}

DDM_INSTANCE* DDM_MODULE::add_instance(std::string name, DDM_MODULE* module) {
    PLATFORM_CHECK(m_db);
    return m_instances.emplace_back(m_db->m_instances.add(std::move(name), module));
}

std::string DDM_HIER_INSTANCE::get_full_name(const DDM_HIER_INSTANCE* relative_to,
                                             const DDM_NAME_STYLE& style) const {
    if (DDM_DB* db = m_instance->get_db())
        ++db->m_texts_built;

    std::string path = m_instance->get_name();
    char separator = style.leaf_separator;
    for (auto* above = m_parent; above && above != relative_to; above = above->m_parent)
        path.insert(0, above->m_instance->get_name() + std::exchange(separator, style.separator));
    return path;
}
