#include "platform/identity_files.h"

#include "platform/check.h"
#include "platform/data_model_instances.h"
#include "platform/general.h"
#include "platform/process_wide.h"

#include <iterator>
#include <string_view>
#include <tuple>

namespace {

template <class DERIVED, class T>
std::vector<DERIVED*> objects_of(DDM_DB* db, DDM_TABLE<T> DDM_DB::*table) {
    std::vector<DERIVED*> objects;
    if (db)
        for (const auto& object : db->*table)
            objects.push_back(static_cast<DERIVED*>(object.get()));
    return objects;
}

bool is_same_name(const std::string& a, const std::string& b, bool case_sensitive) {
    return case_sensitive ? a == b : gen_stricmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

GTN_SOURCE_FILE::GTN_SOURCE_FILE(FIO_FILE_TYPE type, std::string full_name, std::string library,
                                 std::string variant)
    : DDM_SOURCE_FILE(std::move(full_name), static_cast<std::uint8_t>(type)),
      m_library(std::move(library)), m_variant(std::move(variant)), m_user_type(type) {}

boost::optional<std::string>
GTN_SOURCE_FILE::find_string_argument_value(ACF_ARGUMENT_TYPE_ENUM type) const {
    const auto entry = m_arguments.find(type);
    if (entry == m_arguments.end())
        return boost::none;
    return entry->second;
}

void GTN_SOURCE_FILE::set_string_argument_value(ACF_ARGUMENT_TYPE_ENUM type,
                                                const std::string& value) {
    m_arguments[type] = value;
}

GTN_SOURCE_FILE_MANAGER& GTN_SOURCE_FILE_MANAGER::get() {
    return process_wide<GTN_SOURCE_FILE_MANAGER>();
}

GTN_SOURCE_FILE* GTN_SOURCE_FILE_MANAGER::find(DDM_DB* db, const std::string& name,
                                               const std::string& library,
                                               const std::string& variant,
                                               bool case_sensitive) const {
    if (!db)
        return nullptr;
    for (const std::size_t position :
         db->m_source_file_names.find(db->m_source_files, name, &DDM_SOURCE_FILE::get_full_name)) {
        auto* file = static_cast<GTN_SOURCE_FILE*>(db->m_source_files[position]);
        if (is_same_name(file->get_full_name(), name, case_sensitive) &&
            file->get_library() == library && file->get_variant() == variant)
            return file;
    }
    return nullptr;
}

GTN_SOURCE_FILE* GTN_SOURCE_FILE_MANAGER::find_or_create(DDM_DB* db, FIO_FILE_TYPE type,
                                                         const std::string& name,
                                                         const std::string& library,
                                                         const std::string& variant) {
    PLATFORM_CHECK(db);
    if (GTN_SOURCE_FILE* file = find(db, name, library, variant, true))
        return file;
    return db->m_source_files.add<GTN_SOURCE_FILE>(type, name, library, variant);
}

std::vector<GTN_SOURCE_FILE*> GTN_SOURCE_FILE_MANAGER::iter_source_files(DDM_DB* db) const {
    return objects_of<GTN_SOURCE_FILE>(db, &DDM_DB::m_source_files);
}

std::vector<GTN_SOURCE_FILE*> GTN_SOURCE_FILE_MANAGER::get_unique_source_files(DDM_DB* db) const {
    std::vector<GTN_SOURCE_FILE*> files;
    std::set<std::string_view> names;
    for (GTN_SOURCE_FILE* file : iter_source_files(db))
        if (names.insert(file->get_full_name()).second)
            files.push_back(file);
    return files;
}

GTN_SOURCE_FILE_DEPENDENCIES::FILES
GTN_SOURCE_FILE_DEPENDENCIES::get_secure_dependencies(const DDM_MODULE* module, bool own_only) {
    FILES files;
    if (!module)
        return files;
    std::set<const DDM_MODULE*> seen = {module};
    std::vector<const DDM_MODULE*> pending = {module};
    while (!pending.empty()) {
        const DDM_MODULE* next = pending.back();
        pending.pop_back();
        for (const DDM_SOURCE_FILE* file : next->m_secure_dependencies)
            files.insert(static_cast<const GTN_SOURCE_FILE*>(file));
        for (const DDM_INSTANCE* instance : next->get_instances())
            if (!own_only && seen.insert(instance->get_module()).second)
                pending.push_back(instance->get_module());
    }
    return files;
}

const char* GTN_ENTITY::get_entity_type_user_name(ENTITY_TYPE type) {
    constexpr const char* NAMES[] = {"unknown entity",        "case-blind entity",
                                     "device-aware entity 1", "device-aware entity 2",
                                     "case-aware entity",     "netlist entity"};
    return type < std::size(NAMES) ? NAMES[type] : NAMES[0];
}

bool GTN_ENTITY_UNIQUE_COMPARE::operator()(const GTN_ENTITY* a, const GTN_ENTITY* b) const {
    return std::tie(a->get_name(), a->get_library()) < std::tie(b->get_name(), b->get_library());
}

GTN_ENTITY_MANAGER& GTN_ENTITY_MANAGER::get() {
    return process_wide<GTN_ENTITY_MANAGER>();
}

GTN_ENTITY* GTN_ENTITY_MANAGER::find_entity(DDM_DB* db, const std::string& name,
                                            bool case_sensitive, const char* library,
                                            std::list<GTN_ENTITY*>* candidates) const {
    if (!db)
        return nullptr;
    GTN_ENTITY* best = nullptr;
    for (const std::size_t position :
         db->m_entity_names.find(db->m_entities, name, &DDM_ENTITY::get_name)) {
        auto* entity = static_cast<GTN_ENTITY*>(db->m_entities[position]);
        if (!is_same_name(entity->get_name(), name, case_sensitive) ||
            (library && entity->get_library() != library))
            continue;
        if (!best || (best->get_name() != name && entity->get_name() == name))
            best = entity;
        if (candidates)
            candidates->push_back(entity);
    }
    return best;
}

std::vector<GTN_ENTITY*> GTN_ENTITY_MANAGER::iter_entities(DDM_DB* db) const {
    return objects_of<GTN_ENTITY>(db, &DDM_DB::m_entities);
}

std::set<GTN_ENTITY*, GTN_ENTITY_UNIQUE_COMPARE>
GTN_ENTITY_MANAGER::get_unique_entities(DDM_DB* db) const {
    const std::vector<GTN_ENTITY*> entities = iter_entities(db);
    return {entities.begin(), entities.end()};
}
