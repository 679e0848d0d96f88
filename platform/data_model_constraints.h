/// Constraint statements in the data model: a command with named arguments, and properties.
#pragma once

#include "platform/data_model.h"
#include "platform/export.h"

#include <boost/variant/variant.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

using DDM_PROPERTY_VALUE = boost::variant<bool, int, unsigned int, long long, unsigned long long,
                                          float, std::string, double, DDM_APP_DATA>;

/// The role that an instance plays in a statement.
enum class DDM_CONSTRAINT_MATCH_TYPE { SOURCE, TARGET };

struct DDM_CONSTRAINT_MATCH {
    DDM_CONSTRAINT_MATCH_TYPE type = DDM_CONSTRAINT_MATCH_TYPE::TARGET;
};

class PLATFORM_EXPORT DDM_CONSTRAINT_ARG {
public:
    /// A new argument, owned by `db`, that belongs to no statement yet.
    static DDM_CONSTRAINT_ARG* allocate_string_arg(DDM_DB* db, const std::string& name,
                                                   const std::string& value);

    DDM_CONSTRAINT_ARG(std::string name, std::string value)
        : m_name(std::move(name)), m_value(std::move(value)) {}

    const std::string& get_name() const { return m_name; }
    std::string get_value_as_string() const { return m_value; }
    void set_string_value(const std::string& value) { m_value = value; }

private:
    std::string m_name;
    std::string m_value;
};

class PLATFORM_EXPORT DDM_CONSTRAINT_STMT {
public:
    virtual ~DDM_CONSTRAINT_STMT();

    /// Where the statement was written.
    const std::string& get_file_name() const { return m_file_name; }
    unsigned int get_file_lineno() const { return m_line; }

    /// Each appends an argument. A truth value is kept as "ON" or "OFF".
    void add_string_arg(const char* name, const char* value);
    void add_string_arg(const std::string& name, const std::string& value);
    void add_bool_arg(const std::string& name, bool value);
    void add_constraint_arg(DDM_CONSTRAINT_ARG* argument) { m_arguments.push_back(argument); }

    void set_property(const std::string& name, const DDM_PROPERTY_VALUE& value);

    // For the host.
    DDM_DB* get_db() const { return m_db; }
    const std::string& get_command() const { return m_command; }
    const std::vector<DDM_CONSTRAINT_ARG*>& get_arguments() const { return m_arguments; }
    const std::map<std::string, DDM_PROPERTY_VALUE>& get_properties() const { return m_properties; }

protected:
    DDM_CONSTRAINT_STMT(DDM_DB* db, std::string command, std::string file_name, unsigned int line);

private:
    DDM_DB* m_db = nullptr;
    std::string m_command;
    std::string m_file_name;
    unsigned int m_line = 0;
    std::vector<DDM_CONSTRAINT_ARG*> m_arguments;
    std::map<std::string, DDM_PROPERTY_VALUE> m_properties;
};
