/// The design data model: a database with its source files and entities.
///
/// The database owns its objects, and each keeps its address and index while the database lives.
/// Every source file, entity and statement is of the identity layer's derived class.
#pragma once

#include "platform/export.h"
#include "platform/name_index.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DDM_CONSTRAINT_ARG;
class DDM_CONSTRAINT_STMT;
class DDM_INSTANCE;
class DDM_MODULE;
class DDM_UNFOLDED_INSTANCE;

/// Data that a layer above leaves with the data model, which keeps it alive and never reads it.
struct DDM_APP_DATA {
    std::shared_ptr<void> data;
};

/// The objects of one kind in a database, in the order in which they were added.
template <class T>
class DDM_TABLE {
public:
    std::size_t size() const { return m_objects.size(); }
    T* operator[](std::size_t index) const { return m_objects[index].get(); }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

    template <class OBJECT = T, class... ARGUMENTS>
    OBJECT* add(ARGUMENTS&&... arguments) {
        m_objects.push_back(std::make_unique<OBJECT>(std::forward<ARGUMENTS>(arguments)...));
        return static_cast<OBJECT*>(m_objects.back().get());
    }

private:
    std::vector<std::unique_ptr<T>> m_objects;
};

class PLATFORM_EXPORT DDM_SOURCE_FILE {
public:
    virtual ~DDM_SOURCE_FILE();

    const std::string& get_full_name() const { return m_full_name; }

    /// An FIO_FILE_TYPE.
    std::uint8_t get_type() const { return m_type; }

protected:
    DDM_SOURCE_FILE(std::string full_name, std::uint8_t type)
        : m_full_name(std::move(full_name)), m_type(type) {}

private:
    std::string m_full_name;
    std::uint8_t m_type = 0;
};

/// Orders files by full name, and those of one name by address.
struct PLATFORM_EXPORT DDM_SOURCE_FILE_COMPARE {
    bool operator()(const DDM_SOURCE_FILE* a, const DDM_SOURCE_FILE* b) const;
};

class PLATFORM_EXPORT DDM_ENTITY {
public:
    virtual ~DDM_ENTITY();

    const std::string& get_name() const { return m_name; }
    const std::string& get_library() const { return m_library; }

    /// Numbered as HDB_DESIGN_UNIT::TYPE.
    std::uint8_t get_type() const { return m_type; }

    /// Null until one is set.
    DDM_SOURCE_FILE* get_source_file() const { return m_source_file; }
    void set_source_file(DDM_SOURCE_FILE* file) { m_source_file = file; }
    unsigned int get_file_lineno() const { return m_line; }

    /// Whether it only reserves a name. The table iterators pass over such an entity.
    bool is_placeholder() const { return m_is_placeholder; }

    // For the host.
    void set_file_lineno(unsigned int line) { m_line = line; }
    void set_placeholder(bool is_placeholder) { m_is_placeholder = is_placeholder; }

protected:
    DDM_ENTITY(std::string name, std::string library, std::uint8_t type)
        : m_name(std::move(name)), m_library(std::move(library)), m_type(type) {}

private:
    std::string m_name;
    std::string m_library;
    std::uint8_t m_type = 0;
    DDM_SOURCE_FILE* m_source_file = nullptr;
    unsigned int m_line = 0;
    bool m_is_placeholder = false;
};

/// To synth_nivra a database is only an address: its tables are for the platform and the host.
class PLATFORM_EXPORT DDM_DB {
public:
    DDM_DB();
    ~DDM_DB();
    DDM_DB(const DDM_DB&) = delete;
    DDM_DB& operator=(const DDM_DB&) = delete;

    // For the host.
    DDM_MODULE* add_module(std::string name, DDM_ENTITY* entity = nullptr);

    /// Adds an instance of `top`, named like it, and unfolds the tree of instances below that.
    /// No module may contain itself.
    DDM_INSTANCE* unfold(DDM_MODULE* top);

    DDM_TABLE<DDM_SOURCE_FILE> m_source_files;
    DDM_TABLE<DDM_ENTITY> m_entities;
    DDM_TABLE<DDM_MODULE> m_modules;
    DDM_TABLE<DDM_INSTANCE> m_instances;
    DDM_TABLE<DDM_UNFOLDED_INSTANCE> m_unfolded_instances;
    DDM_TABLE<DDM_CONSTRAINT_STMT> m_statements;
    DDM_TABLE<DDM_CONSTRAINT_ARG> m_arguments;
    DDM_TABLE<DDM_DB> m_leaf_dbs; ///< Only the table iterators look into these.
    DDM_APP_DATA m_assignment_cache;
    DB_NAME_INDEX m_source_file_names;
    DB_NAME_INDEX m_entity_names;

    /// How often the text of a statement or the full name of an instance has been built.
    std::size_t m_texts_built = 0;

private:
    void unfold(DDM_INSTANCE* instance, DDM_UNFOLDED_INSTANCE* parent);
};
