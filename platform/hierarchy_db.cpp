/*
 * Keeps what a namespace is made of and finds it by name. Lookups of files and entities take
 * positions from a name index and then compare each object themselves, because the index knows
 * nothing of library, variant or the wish to ignore case. Instances form a tree through their
 * parents, and both hierarchical paths and secure dependencies are worked out by walking up it.
 */
#include "platform/hierarchy_db.h"

#include "platform/check.h"
#include "platform/general.h"
#include "ztl/ztl_hash_set.h"

#include <string_view>

namespace {

// A string_view must not be built from a null pointer; this also makes null and empty compare
// equal.
std::string_view text_or_empty(const char* text) {
    return text ? text : "";
}

} // namespace

HDB_ASSIGNMENT* HDB_SOURCE_COMPONENT::create_assignment(const HDB_CREATE_ASGN_INFO& request) {
    // Tested before anything is made, so that a setting without a user name leaves no empty
    // section behind.
    if (*acf_get_variable_user_name(request.variable) == '\0')
        return nullptr;

    HDB_ASSIGNMENT::FIELDS fields{request.variable};
    if (request.value)
        fields.value = *request.value;
    if (request.target)
        fields.target = *request.target;
    // Without a section type the component itself holds the assignment; otherwise its unnamed
    // section of that type does, made when needed.
    HDB_SECTION* section =
        request.section == ACF_SECTION_NONE ? this : find_or_add_section(request.section);
    // The assignment is only kept here. It has no effect on option lookups until create_option
    // puts it in force.
    return section->add_assignment(std::move(fields));
}

HDB_NAMESPACE* HDB_INSTANCE_NAME::get_namespace() const {
    PLATFORM_CHECK(m_namespace);
    return m_namespace;
}

std::string HDB_INSTANCE_NAME::get_short_hpath(HDB_HPATH_FORMAT_TYPE format) const {
    if (!m_parent)
        return "";
    // The root's name is left out, and the recursion ends at its children. For root, "a" below it
    // and "b" below that, the results are "", "a" and "a|b".
    return m_parent->m_parent ? m_parent->get_short_hpath(format) + '|' + m_name : m_name;
}

void HDB_FILE_DEPENDENCIES::get_secure_tree_dependents(
    HDB_INSTANCE_NAME* iname, ZTL_HASH_SET<HDB_SOURCE_FILE*>& files,
    ZTL_HASH_SET_LITE<HDB_INSTANCE_NAME*>*) const {
    // Climbs from each dependent towards the root and takes its file if `iname` is on the way, the
    // dependent itself included. A file recorded for "a|b" is thus found from "a|b", from "a" and
    // from the root, but not from "a|b|c". A null `iname` finds nothing.
    for (const auto& [dependent, file] : m_secure)
        for (const HDB_INSTANCE_NAME* above = dependent; above; above = above->get_parent())
            if (above == iname)
                files.insert(file);
}

void HDB_FILE_DEPENDENCIES::add_secure_dependency(HDB_INSTANCE_NAME* iname, HDB_SOURCE_FILE* file) {
    m_secure.emplace_back(iname, file);
}

HDB_SOURCE_FILE* HDB_NAMESPACE::find_source_file(const std::string& name, const char* library,
                                                 const char* variant) {
    // Both names are searched, so a file can be found by its present or its unmodified one.
    for (const std::size_t position :
         m_file_names.find(m_files.objects, name, &HDB_SOURCE_FILE::get_filename,
                           &HDB_SOURCE_FILE::get_unmodified_filename)) {
        HDB_SOURCE_FILE& file = m_files.objects[position];
        // A null library or variant asks for a file that has none, not for just any. The first
        // file that agrees in all three wins.
        if ((file.get_filename() == name || file.get_unmodified_filename() == name) &&
            text_or_empty(file.get_library()) == text_or_empty(library) &&
            file.get_variant() == text_or_empty(variant))
            return &file;
    }
    return nullptr;
}

HDB_SOURCE_FILE* HDB_NAMESPACE::create_source_file(const char* name, HDB_SOURCE_FILE::TYPE type) {
    return m_files.add(FIO_PATH(name), HDB_SOURCE_FILE::hdb_type_to_fio_type(type), name, "");
}

HDB_SOURCE_FILE* HDB_NAMESPACE::create_source_file(const FIO_PATH& path, FIO_FILE_TYPE type,
                                                   const std::string& as_written,
                                                   const char* library, const char* variant,
                                                   HDB_SOURCE_FILE::FLAGS flags) {
    // Without a spelling of its own, the file is recorded as written the way its path is.
    HDB_SOURCE_FILE* file = m_files.add(path, type, as_written.empty() ? path.str() : as_written,
                                        std::string(text_or_empty(variant)));
    file->set_library(library);
    // Replaces the whole flag word, so the caller has to pass every flag that should hold.
    file->m_flags = flags;
    return file;
}

HDB_ENTITY* HDB_NAMESPACE::find_entity(const std::string& name, bool case_sensitive,
                                       const char* library, std::list<HDB_ENTITY*>* candidates) {
    // The two functions share a signature, so the choice is made once, before the loop.
    const auto compare = case_sensitive ? gen_strcmp : gen_stricmp;
    HDB_ENTITY* first = nullptr;
    std::string its_library;
    for (const std::size_t position :
         m_entity_names.find(m_entities.objects, name, &HDB_ENTITY::get_name)) {
        HDB_ENTITY& entity = m_entities.objects[position];
        if (compare(entity.get_name().c_str(), name.c_str()) != 0)
            continue;
        entity.get_library(&its_library);
        // Here null accepts every library, unlike in find_source_file. The library's case counts
        // even when that of the name does not.
        if (library && its_library != library)
            continue;
        // The search goes on after the first match so that `candidates` receives them all, this
        // one included, behind whatever the list held.
        if (!first)
            first = &entity;
        if (candidates)
            candidates->push_back(&entity);
    }
    return first;
}

HDB_SOURCE_COMPONENT* HDB_NAMESPACE::get_component(const std::string& name, const std::string&) {
    // Only looks, where find_or_add_component would create the entry. The second argument has no
    // effect.
    const auto entry = m_components.find(name);
    return entry == m_components.end() ? nullptr : &entry->second;
}

HDB_ENTITY* HDB_NAMESPACE::add_entity(std::string name, std::string library,
                                      HDB_DESIGN_UNIT::TYPE type) {
    return m_entities.add(std::move(name), std::move(library), type);
}

HDB_SOURCE_COMPONENT* HDB_NAMESPACE::find_or_add_component(const std::string& name) {
    return &m_components[name];
}

HDB_CHIP* HDB_NAMESPACE::add_chip() {
    return m_chips.add();
}

HDB_INSTANCE_NAME* HDB_NAMESPACE::add_instance(HDB_INSTANCE_NAME* parent, std::string name,
                                               const std::string& component) {
    // A component that is not known yet is created along with its first instance.
    HDB_INSTANCE_NAME* instance =
        &m_instances.emplace_back(this, parent, std::move(name), find_or_add_component(component));
    // An instance without a parent becomes the root, replacing an earlier one, so the root has to
    // be added before its children can name it as parent.
    if (!parent)
        m_root = instance;
    return instance;
}
