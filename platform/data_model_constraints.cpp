#include "platform/data_model_constraints.h"

#include "platform/check.h"

DDM_CONSTRAINT_ARG* DDM_CONSTRAINT_ARG::allocate_string_arg(DDM_DB* db, const std::string& name,
                                                            const std::string& value) {
    PLATFORM_CHECK(db);
    return db->m_arguments.add(name, value);
}

DDM_CONSTRAINT_STMT::DDM_CONSTRAINT_STMT(DDM_DB* db, std::string command, std::string file_name,
                                         unsigned int line)
    : m_db(db), m_command(std::move(command)), m_file_name(std::move(file_name)), m_line(line) {}

DDM_CONSTRAINT_STMT::~DDM_CONSTRAINT_STMT() = default;

void DDM_CONSTRAINT_STMT::add_string_arg(const char* name, const char* value) {
    add_string_arg(std::string(name), std::string(value));
}

void DDM_CONSTRAINT_STMT::add_string_arg(const std::string& name, const std::string& value) {
    add_constraint_arg(DDM_CONSTRAINT_ARG::allocate_string_arg(m_db, name, value));
}

void DDM_CONSTRAINT_STMT::add_bool_arg(const std::string& name, bool value) {
    add_string_arg(name.c_str(), value ? "ON" : "OFF");
}

void DDM_CONSTRAINT_STMT::set_property(const std::string& name, const DDM_PROPERTY_VALUE& value) {
    m_properties.insert_or_assign(name, value);
}
