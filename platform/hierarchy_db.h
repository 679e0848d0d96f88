/// The hierarchy database: a namespace with its files, entities, components and tree of instances.
///
/// The namespace owns all of them, and each keeps its address while the namespace lives.
#pragma once

#include "platform/export.h"
#include "platform/hierarchy_assignments.h"
#include "platform/hierarchy_files.h"
#include "platform/name_index.h"
#include "ztl/ztl_ops.h"

#include <deque>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HDB_INSTANCE_NAME;

enum HDB_HPATH_FORMAT_TYPE { HDB_HPATH_PLAIN = 0 };

/// A request for a new assignment. The texts are borrowed; null is an empty one.
struct HDB_CREATE_ASGN_INFO {
    ACF_SECTION_TYPE_ENUM section = ACF_SECTION_NONE;
    ACF_VARIABLE_TYPE_ENUM variable = ACF_VARIABLE_NONE;
    const std::string* target = nullptr;
    HDB_INSTANCE_NAME* iname = nullptr; ///< What `target` names; this database keeps only the text.
    const std::string* value = nullptr;
};

/// What the database knows under an entity's name: the assignments made in that entity.
class PLATFORM_EXPORT HDB_SOURCE_COMPONENT : public HDB_SECTION {
public:
    /// Keeps an assignment in the requested section, or without one in the component itself. It is
    /// not yet in force. Null for a setting that the catalogue does not know.
    HDB_ASSIGNMENT* create_assignment(const HDB_CREATE_ASGN_INFO& request);
};

/// The components of a namespace by name.
class HDB_SOURCE_COMPONENT_COL : public std::map<std::string, HDB_SOURCE_COMPONENT> {};

/// One place in the tree of instances.
class PLATFORM_EXPORT HDB_INSTANCE_NAME : public HDB_OPTION_TARGET {
public:
    HDB_INSTANCE_NAME(HDB_NAMESPACE* owner, HDB_INSTANCE_NAME* parent, std::string name,
                      HDB_SOURCE_COMPONENT* component)
        : m_namespace(owner), m_parent(parent), m_name(std::move(name)), m_component(component) {}

    /// An instance outside any namespace is an internal error.
    HDB_NAMESPACE* get_namespace() const;

    /// Null for the root.
    HDB_INSTANCE_NAME* get_parent() const { return m_parent; }
    HDB_SOURCE_COMPONENT* get_source_component() const { return m_component; }

    /// The names from below the root down to this one, as in "core|alu"; empty for the root.
    std::string get_short_hpath(HDB_HPATH_FORMAT_TYPE format) const;

private:
    HDB_NAMESPACE* m_namespace = nullptr;
    HDB_INSTANCE_NAME* m_parent = nullptr;
    std::string m_name;
    HDB_SOURCE_COMPONENT* m_component = nullptr;
};

class PLATFORM_EXPORT HDB_FILE_DEPENDENCIES {
public:
    /// Inserts the protected files that `iname` or an instance below it depends on. The last
    /// argument means nothing here.
    void get_secure_tree_dependents(HDB_INSTANCE_NAME* iname, ZTL_HASH_SET<HDB_SOURCE_FILE*>& files,
                                    ZTL_HASH_SET_LITE<HDB_INSTANCE_NAME*>*) const;

    // For the host.
    void add_secure_dependency(HDB_INSTANCE_NAME* iname, HDB_SOURCE_FILE* file);

private:
    std::vector<std::pair<HDB_INSTANCE_NAME*, HDB_SOURCE_FILE*>> m_secure;
};

class HDB_DEVICE {
public:
    const std::string& get_name() const { return m_name; }
    void set_name(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};

class HDB_CHIP {
public:
    /// Null until the chip is given one.
    HDB_DEVICE* get_device() { return m_device ? &*m_device : nullptr; }

    // For the host.
    void set_device(const std::string& name) { m_device.emplace().set_name(name); }

private:
    std::optional<HDB_DEVICE> m_device;
};

/// As a section, a namespace holds the global assignments. Its iterators yield pointers, in the
/// order in which the objects were added.
class PLATFORM_EXPORT HDB_NAMESPACE : public HDB_SECTION {
public:
    /// The first file with that full or written name, library and variant; null texts are empty.
    HDB_SOURCE_FILE* find_source_file(const std::string& name, const char* library,
                                      const char* variant);

    /// Both add a file, also when there is one of that name. Without a name `as_written`, the user
    /// is taken to have written `path`.
    HDB_SOURCE_FILE* create_source_file(const char* name, HDB_SOURCE_FILE::TYPE type);
    HDB_SOURCE_FILE* create_source_file(const FIO_PATH& path, FIO_FILE_TYPE type,
                                        const std::string& as_written, const char* library,
                                        const char* variant, HDB_SOURCE_FILE::FLAGS flags);

    /// The first entity of that name in `library`, or for null in any library; null when there is
    /// none. Every match is appended to `candidates` unless that is null.
    HDB_ENTITY* find_entity(const std::string& name, bool case_sensitive, const char* library,
                            std::list<HDB_ENTITY*>* candidates);

    /// The component of exactly that name, or null. The second text means nothing here.
    HDB_SOURCE_COMPONENT* get_component(const std::string& name, const std::string&);
    HDB_SOURCE_COMPONENT_COL* get_source_components() { return &m_components; }

    /// Null until an instance without a parent is added.
    HDB_INSTANCE_NAME* get_root() const { return m_root; }
    HDB_FILE_DEPENDENCIES* get_file_dependencies() { return &m_file_dependencies; }

    auto begin_source_file() const { return m_files.pointers.begin(); }
    auto end_source_file() const { return m_files.pointers.end(); }
    auto begin_entity() const { return m_entities.pointers.begin(); }
    auto end_entity() const { return m_entities.pointers.end(); }
    auto begin_chip() const { return m_chips.pointers.begin(); }
    auto end_chip() const { return m_chips.pointers.end(); }

    // For the host.
    HDB_ENTITY* add_entity(std::string name, std::string library, HDB_DESIGN_UNIT::TYPE type);
    HDB_SOURCE_COMPONENT* find_or_add_component(const std::string& name);
    HDB_CHIP* add_chip();

    /// An instance of the component of that name; without a parent, it becomes the root.
    HDB_INSTANCE_NAME* add_instance(HDB_INSTANCE_NAME* parent, std::string name,
                                    const std::string& component);

private:
    template <class T>
    struct TABLE {
        template <class... ARGUMENTS>
        T* add(ARGUMENTS&&... arguments) {
            return pointers.emplace_back(
                &objects.emplace_back(std::forward<ARGUMENTS>(arguments)...));
        }

        std::deque<T> objects;
        std::vector<T*> pointers;
    };

    TABLE<HDB_SOURCE_FILE> m_files;
    TABLE<HDB_ENTITY> m_entities;
    TABLE<HDB_CHIP> m_chips;
    DB_NAME_INDEX m_file_names;
    DB_NAME_INDEX m_entity_names;
    HDB_SOURCE_COMPONENT_COL m_components;
    std::deque<HDB_INSTANCE_NAME> m_instances;
    HDB_INSTANCE_NAME* m_root = nullptr;
    HDB_FILE_DEPENDENCIES m_file_dependencies;
};
