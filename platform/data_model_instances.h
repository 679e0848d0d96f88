/// Modules and instances in the data model.
///
/// A module is an elaborated entity and contains instances of other modules. An instance occurs in
/// the design once for every occurrence of the module that contains it: its unfolded instances.
#pragma once

#include "platform/catalogue.h"
#include "platform/data_model.h"
#include "platform/export.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// How to spell a name.
struct DDM_NAME_STYLE {
    unsigned int options = 0;    ///< None is defined.
    char separator = '/';        ///< Between the names of a path.
    char leaf_separator = '/';   ///< Before the last of them.
    const char* bus_format = ""; ///< For the range of a bus; nothing in this model has one.
};

/// A parameter that a module was given. It may have a type and yet no value.
struct DDM_PARAMETER {
    std::string name;
    std::optional<std::string> value;
    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
};

class PLATFORM_EXPORT DDM_MODULE {
public:
    /// `db` and `entity` may be null.
    DDM_MODULE(DDM_DB* db, std::string name, DDM_ENTITY* entity)
        : m_db(db), m_name(std::move(name)), m_entity(entity) {}

    DDM_DB* get_db() const { return m_db; }
    DDM_ENTITY* get_entity() const { return m_entity; }

    /// The file of the module's entity; null without either.
    DDM_SOURCE_FILE* get_source_file() const;

    /// A module's name is no path, so every style spells it alike.
    const std::string& get_name(const DDM_NAME_STYLE& = {}) const { return m_name; }

    // For the host.
    /// Puts an instance of `module` into this one, which must have a database.
    DDM_INSTANCE* add_instance(std::string name, DDM_MODULE* module);
    const std::vector<DDM_INSTANCE*>& get_instances() const { return m_instances; }

    std::vector<DDM_PARAMETER> m_named_parameters;
    std::vector<DDM_PARAMETER> m_ordered_parameters;
    std::vector<const DDM_SOURCE_FILE*> m_secure_dependencies;

private:
    DDM_DB* m_db = nullptr;
    std::string m_name;
    DDM_ENTITY* m_entity = nullptr;
    std::vector<DDM_INSTANCE*> m_instances;
};

class PLATFORM_EXPORT DDM_INSTANCE {
public:
    /// `module`, which is not null, is what it is an instance of.
    DDM_INSTANCE(std::string name, DDM_MODULE* module)
        : m_name(std::move(name)), m_module(module) {}

    const std::string& get_name() const { return m_name; }
    DDM_MODULE* get_module() const { return m_module; }
    DDM_DB* get_db() const { return m_module->get_db(); }

    /// Its occurrences in the design, in the order of the tree. The flag means nothing here.
    const std::vector<DDM_UNFOLDED_INSTANCE*>& iter_unfolded_instances(bool) const {
        return m_unfolded;
    }

private:
    friend DDM_DB;

    std::string m_name;
    DDM_MODULE* m_module = nullptr;
    std::vector<DDM_UNFOLDED_INSTANCE*> m_unfolded;
};

/// An instance together with the path that leads to it.
class PLATFORM_EXPORT DDM_HIER_INSTANCE {
public:
    DDM_HIER_INSTANCE(DDM_INSTANCE* instance, const DDM_HIER_INSTANCE* parent)
        : m_instance(instance), m_parent(parent) {}

    DDM_INSTANCE* get_instance() const { return m_instance; }

    /// The path from below `relative_to`, or for null from the top, which it then includes.
    std::string get_full_name(const DDM_HIER_INSTANCE* relative_to,
                              const DDM_NAME_STYLE& style) const;

private:
    DDM_INSTANCE* m_instance = nullptr;
    const DDM_HIER_INSTANCE* m_parent = nullptr;
};

class DDM_UNFOLDED_INSTANCE : public DDM_HIER_INSTANCE {
public:
    using DDM_HIER_INSTANCE::DDM_HIER_INSTANCE;

    // For the host.
    /// The statements in force here, in the order in which they were applied.
    std::vector<const DDM_CONSTRAINT_STMT*> m_applied;
};
