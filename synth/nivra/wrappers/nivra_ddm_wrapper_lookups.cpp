// Finding, listing and adding source files and entities.

#include "nivra_ddm_wrapper.h"

#include "nivra_check.h"
#include "nivra_utility.h"
#include "platform/data_model_instances.h"
#include "platform/general.h"
#include "platform/identity_files.h"
#include "synth/nivra/wrappers/nivra_project.h"

#include <boost/range/iterator_range_core.hpp>

#include <optional>

namespace {

/// The handle that the registry has for `object`, else a new one; null for null.
template <class FORM, class HANDLE, class OBJECT>
HANDLE* find_or_make(HANDLE* (*find)(void*), OBJECT* object) {
    if (!object)
        return nullptr;
    HANDLE* handle = find(object);
    return handle ? handle : new FORM(object);
}

NIVRA_SRC_FILE* handle_for(HDB_SOURCE_FILE* file) {
    return find_or_make<NIVRA_HDB_SRC_FILE>(NIVRA_DDM_WRAPPER::find_base_sf_wrp, file);
}

NIVRA_SRC_FILE* handle_for(GTN_SOURCE_FILE* file) {
    return find_or_make<NIVRA_GTN_SRC_FILE>(NIVRA_DDM_WRAPPER::find_base_sf_wrp, file);
}

NIVRA_ENTITY* handle_for(HDB_ENTITY* entity) {
    return find_or_make<NIVRA_HDB_ENTITY>(NIVRA_DDM_WRAPPER::find_base_ent_wrp, entity);
}

NIVRA_ENTITY* handle_for(GTN_ENTITY* entity) {
    return find_or_make<NIVRA_GTN_ENTITY>(NIVRA_DDM_WRAPPER::find_base_ent_wrp, entity);
}

bool is_from_settings(NIVRA_SRC_FILE* file) {
    return file && is_zsf_file(file->get_filename());
}

bool is_from_settings(NIVRA_ENTITY* entity) {
    return is_from_settings(entity->get_file());
}

/// The handles of `objects`, without those that come from a settings file.
template <class OBJECTS>
auto list_handles(const OBJECTS& objects) {
    std::vector<decltype(handle_for(*objects.begin()))> handles;
    for (auto* object : objects)
        if (auto* handle = handle_for(object); !is_from_settings(handle))
            handles.push_back(handle);
    return handles;
}

const char* or_empty(const char* text) {
    return text ? text : "";
}

GTN_SOURCE_FILE* find_ddm_source_file(DDM_DB* db, const std::string& name, const char* library) {
    std::optional<FIO_PATH> located;
    const auto find_in = [&](const char* its_library) -> GTN_SOURCE_FILE* {
        const auto find = [&](const std::string& path) {
            return GTN_SOURCE_FILE_MANAGER::get().find(db, path, its_library, "", true);
        };
        if (GTN_SOURCE_FILE* file = find(name))
            return file;
        if (!located)
            located = gen_find_file(name);
        return located->fullpath() != name ? find(located->str()) : nullptr;
    };

    GTN_SOURCE_FILE* file = find_in(or_empty(library));
    return !file && library ? find_in("") : file;
}

} // namespace

NIVRA_SRC_FILE* NIVRA_DDM_WRAPPER::source_file_exists(HDB_NAMESPACE* ns, const std::string& name,
                                                      const char* library) {
    if (m_ddm_flow)
        return handle_for(find_ddm_source_file(get_ddm_db(), name, library));

    NIVRA_CHECK(ns);
    HDB_SOURCE_FILE* file = ns->find_source_file(name, library, nullptr);
    return handle_for(file ? file : ns->find_source_file(name, nullptr, nullptr));
}

NIVRA_SRC_FILE* NIVRA_DDM_WRAPPER::create_and_add_source_file(HDB_NAMESPACE* ns, const char* name,
                                                              HDB_SOURCE_FILE::TYPE type,
                                                              const char* library) {
    NIVRA_CHECK(name);
    if (m_ddm_flow)
        return new NIVRA_GTN_SRC_FILE(GTN_SOURCE_FILE_MANAGER::get().find_or_create(
            get_ddm_db(), HDB_SOURCE_FILE::hdb_type_to_fio_type(type), name, or_empty(library),
            ""));

    NIVRA_CHECK(ns);
    auto* handle = new NIVRA_HDB_SRC_FILE(ns->create_source_file(name, type));
    if (library)
        handle->set_library(library);
    return handle;
}

NIVRA_SRC_FILE* NIVRA_DDM_WRAPPER::create_and_add_source_file(
    HDB_NAMESPACE* ns, const FIO_PATH& path, FIO_FILE_TYPE type, const std::string& as_written,
    const char* library, const char* variant, HDB_SOURCE_FILE::FLAGS flags) {
    if (m_ddm_flow) {
        GTN_SOURCE_FILE* file = GTN_SOURCE_FILE_MANAGER::get().find_or_create(
            get_ddm_db(), type, path.str(), or_empty(library), or_empty(variant));
        file->set_flags({0, flags});
        return new NIVRA_GTN_SRC_FILE(file);
    }

    NIVRA_CHECK(ns);
    return new NIVRA_HDB_SRC_FILE(
        ns->create_source_file(path, type, as_written, library, variant, flags));
}

NIVRA_ENTITY* NIVRA_DDM_WRAPPER::get_entity(const std::string& name, const std::string& library,
                                            bool case_sensitive) {
    const char* library_text = library.empty() ? nullptr : library.c_str();
    if (m_ddm_flow)
        return handle_for(GTN_ENTITY_MANAGER::get().find_entity(get_ddm_db(), name, case_sensitive,
                                                                library_text, nullptr));

    HDB_NAMESPACE& ns = nivra_get_action_point();
    std::list<HDB_ENTITY*> candidates;
    HDB_ENTITY* entity = ns.find_entity(name, true, library_text, &candidates);
    if (!entity && !case_sensitive)
        entity = ns.find_entity(name, false, library_text, &candidates);
    return handle_for(entity);
}

std::vector<NIVRA_ENTITY*> NIVRA_DDM_WRAPPER::get_all_entities(HDB_NAMESPACE* ns, bool unique) {
    if (m_ddm_flow) {
        const GTN_ENTITY_MANAGER& manager = GTN_ENTITY_MANAGER::get();
        return unique ? list_handles(manager.get_unique_entities(get_ddm_db()))
                      : list_handles(manager.iter_entities(get_ddm_db()));
    }

    NIVRA_CHECK(ns);
    return list_handles(boost::make_iterator_range(ns->begin_entity(), ns->end_entity()));
}

std::vector<NIVRA_SRC_FILE*> NIVRA_DDM_WRAPPER::get_all_source_files(HDB_NAMESPACE* ns,
                                                                     bool unique) {
    if (m_ddm_flow) {
        if (!get_dms_design().ddm_db_available())
            return {};
        const GTN_SOURCE_FILE_MANAGER& manager = GTN_SOURCE_FILE_MANAGER::get();
        return unique ? list_handles(manager.get_unique_source_files(get_ddm_db()))
                      : list_handles(manager.iter_source_files(get_ddm_db()));
    }

    NIVRA_CHECK(ns);
    return list_handles(boost::make_iterator_range(ns->begin_source_file(), ns->end_source_file()));
}

NIVRA_SRC_FILE* NIVRA_DDM_WRAPPER::get_nivra_source_file(DDM_MODULE* module) {
    return handle_for(static_cast<GTN_SOURCE_FILE*>(module->get_source_file()));
}

NIVRA_ENTITY* NIVRA_DDM_WRAPPER::get_nivra_entity(const DDM_MODULE* module) {
    return handle_for(static_cast<GTN_ENTITY*>(module->get_entity()));
}

void NIVRA_DDM_WRAPPER::add_entity_location_to_msg(MSG_POST* message, NIVRA_ENTITY* entity) {
    if (const HDB_ENTITY* hdb_entity = entity->get_hdb_entity()) {
        if (MSG_LOCATION_SCHEMA* location = hdb_entity->get_location())
            message->add_location(location->get_unmodified_source().get_string(), location, "", "");
        return;
    }

    const GTN_ENTITY* gtn_entity = entity->get_gtn_entity();
    NIVRA_CHECK(gtn_entity);
    if (const DDM_SOURCE_FILE* file = gtn_entity->get_source_file()) {
        const std::string path = FIO_PATH(file->get_full_name()).fullpath();
        MSG_TEXT_LOCATION_SCHEMA location(path, static_cast<int>(gtn_entity->get_file_lineno()), 0);
        message->add_location(path, &location, "", "");
    }
}

void NIVRA_DDM_WRAPPER::get_secure_dependants(CDB_SNAW::TARGET target,
                                              ZTL_HASH_SET<NIVRA_SRC_FILE*>& out) {
    if (CDB_SNAW::is_ddm()) {
        const auto files = GTN_SOURCE_FILE_DEPENDENCIES::get_secure_dependencies(
            CDB_SNAW::get_ddm_module(target), false);
        out.resize(static_cast<unsigned int>(files.size()));
        // Only the dependency service's view is constant: the files are the database's own.
        for (const GTN_SOURCE_FILE* file : files)
            out.insert(new NIVRA_GTN_SRC_FILE(const_cast<GTN_SOURCE_FILE*>(file)));
        return;
    }

    HDB_INSTANCE_NAME* iname = CDB_SNAW::get_hdb_name(target);
    NIVRA_CHECK(iname);
    ZTL_HASH_SET<HDB_SOURCE_FILE*> files;
    iname->get_namespace()->get_file_dependencies()->get_secure_tree_dependents(iname, files,
                                                                                nullptr);
    out.resize(files.size());
    for (HDB_SOURCE_FILE* file : files)
        out.insert(new NIVRA_HDB_SRC_FILE(file));
}
