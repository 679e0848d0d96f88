/// The identity layer's assignments: the statements of a database, read as values of settings.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"

#include <boost/optional/optional.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class DDM_CONSTRAINT_ARG;
class DDM_DB;
class DDM_MODULE;
class GTN_CONSTRAINT_STMT;

/// The assignments of one database by setting and owner, each list oldest first.
///
/// New statements enter it by themselves and values are always read afresh, but a statement stays
/// under the setting and owner that it had when it entered, until GTN_ASGN_MANAGER::clear. A
/// reference into a cache is good until then, or until the database gets another statement.
class PLATFORM_EXPORT GTN_ASGN_CACHE {
public:
    enum CACHED_ARGS_ENUM { CACHED_VALUE = 0, CACHED_TARGET = 1 };

    class PLATFORM_EXPORT ASGN_INFO {
    public:
        ASGN_INFO(GTN_CONSTRAINT_STMT* statement, ACF_VARIABLE_TYPE_ENUM variable)
            : m_statement(statement), m_variable(variable) {}

        GTN_CONSTRAINT_STMT* get_stmt() const { return m_statement; }

        /// Null when the statement lacks that argument.
        DDM_CONSTRAINT_ARG* get_cached_arg(CACHED_ARGS_ENUM which) const;

        /// A statement without a value reads as an empty text.
        std::string get_string_value() const;
        bool get_bool_value() const;
        int get_int_value() const;
        ACF_ENUM_VALUE_ENUM get_enum_value() const;

    private:
        GTN_CONSTRAINT_STMT* m_statement = nullptr;
        ACF_VARIABLE_TYPE_ENUM m_variable = ACF_VARIABLE_NONE;
    };

    /// The assignments of one setting.
    class PLATFORM_EXPORT CACHED_ASGN_INFOS {
    public:
        const std::vector<ASGN_INFO>& get_global_assignments() const { return m_global; }
        const std::vector<ASGN_INFO>& get_entity_assignments(const std::string& name) const;

        /// Those of every entity whose name, once lowered, is `lower_case_name`.
        const std::vector<ASGN_INFO>&
        get_lc_entity_assignments(const std::string& lower_case_name) const;

    private:
        friend GTN_ASGN_CACHE;

        std::vector<ASGN_INFO> m_global;
        std::map<std::string, std::vector<ASGN_INFO>> m_by_entity;
        std::map<std::string, std::vector<ASGN_INFO>> m_by_lower_case_entity;
    };

    static const std::vector<ASGN_INFO> m_empty_infos;

    const CACHED_ASGN_INFOS& get_assignments_for_variable(ACF_VARIABLE_TYPE_ENUM variable);

private:
    friend class GTN_ASGN_MANAGER;

    void add(GTN_CONSTRAINT_STMT* statement);

    std::map<ACF_VARIABLE_TYPE_ENUM, CACHED_ASGN_INFOS> m_by_variable;
    std::size_t m_statements_seen = 0;
    std::size_t m_generation = 0;
};

class PLATFORM_EXPORT GTN_ASGN_MANAGER {
public:
    static GTN_ASGN_MANAGER& get();

    /// The cache of `db`, which is not null and owns it.
    GTN_ASGN_CACHE* get_asgn_cache(DDM_DB* db);

    /// Empties the cache of every database.
    void clear() { ++m_generation; }

    /// Both make a statement, the first on the module, which gives it its owner. `source` and
    /// `target` may be null. Null without a database, or for a setting that the catalogue does not
    /// know.
    GTN_CONSTRAINT_STMT* create_source_assignment(DDM_MODULE* module, const char* source,
                                                  const char* target,
                                                  ACF_VARIABLE_TYPE_ENUM variable,
                                                  const char* value, const std::string& file_name,
                                                  unsigned int line);
    GTN_CONSTRAINT_STMT* create_instance_assignment(DDM_DB* db, const char* source,
                                                    const char* target,
                                                    ACF_VARIABLE_TYPE_ENUM variable,
                                                    const char* value);

private:
    std::size_t m_generation = 0;
};

/// The global assignments of a setting, oldest first; none for a null database.
PLATFORM_EXPORT std::vector<GTN_ASGN_CACHE::ASGN_INFO>
gtn_get_global_asgn_infos(DDM_DB* db, ACF_VARIABLE_TYPE_ENUM variable);

/// The newest of them.
PLATFORM_EXPORT boost::optional<GTN_ASGN_CACHE::ASGN_INFO>
gtn_get_global_asgn_info(DDM_DB* db, ACF_VARIABLE_TYPE_ENUM variable);

namespace HOST {

/// Adds an assignment to `db`: on the entity of that name, or with an empty one globally.
PLATFORM_EXPORT GTN_CONSTRAINT_STMT*
add_assignment(DDM_DB& db, const std::string& entity, ACF_VARIABLE_TYPE_ENUM variable,
               const std::string& value, const std::string& file_name = "", unsigned int line = 0);

} // namespace HOST
