/*
 * Answers questions about the project under analysis. The object keeps the pointers it was built
 * with and passes its queries on to the facade behind them. The queries go through facade(), which
 * checks the pointer before use, so none of the other getters reads m_facade directly. Option
 * tests look at the facade's option set afresh on each call, and nothing is cached here.
 */
#include "nivra_system_export.h"

#include "platform/facade.h"
#include "synth/nivra/common/nivra_database.h"

// Stores what it is given and checks nothing. A null facade passes here and is caught by the first
// query that needs it.
NIVRA_ANALYZE_INFO::NIVRA_ANALYZE_INFO(std::list<NIVRA_ENTITY*>* entities,
                                       std::list<std::string>* path, NIVRA_SRC_FILE* src,
                                       std::list<NIVRA_SRC_FILE*>* includes,
                                       std::list<NIVRA_SRC_FILE*>* dependents, CMP_FACADE* facade,
                                       NIVRA_STRING_TABLE* string_table,
                                       MACRO_USAGE_MAP* macro_usage, PRAGMA_USAGE_MAP* pragma_usage)
    : m_entities(entities), m_path(path), m_src(src), m_includes(includes),
      m_dependents(dependents), m_facade(facade), m_string_table(string_table),
      m_macro_usage(macro_usage), m_pragma_usage(pragma_usage) {}

CMP_FACADE& NIVRA_ANALYZE_INFO::facade() const {
    NIVRA_CHECK(m_facade);
    return *m_facade;
}

std::string NIVRA_ANALYZE_INFO::get_project_name() const {
    return facade().get_project_name();
}

FIO_PATH NIVRA_ANALYZE_INFO::get_project_path() const {
    return facade().get_project_path();
}

HDB_NAMESPACE* NIVRA_ANALYZE_INFO::get_action_pt_inst() const {
    return facade().get_action_pt_inst();
}

bool NIVRA_ANALYZE_INFO::is_create_default_include_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_DEFAULT_INCLUDE_FILE);
}

bool NIVRA_ANALYZE_INFO::is_create_default_instantiation_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_DEFAULT_INSTANTIATION_FILE);
}

bool NIVRA_ANALYZE_INFO::is_create_default_component_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_DEFAULT_COMPONENT_FILE);
}

bool NIVRA_ANALYZE_INFO::is_create_default_symbol_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_DEFAULT_SYMBOL_FILE);
}

bool NIVRA_ANALYZE_INFO::is_create_xml_interface_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_XML_INTERFACE_FILE);
}

// Looks the variable up in the namespace that the facade returns at that moment, so this query
// needs a facade as well.
HDB_OPTION* NIVRA_ANALYZE_INFO::get_global_assignment(ACF_SECTION_TYPE_ENUM section,
                                                      ACF_VARIABLE_TYPE_ENUM variable) const {
    return nivra_get_section_option(get_action_pt_inst(), section, variable);
}

NIVRA_ANALYZER::~NIVRA_ANALYZER() = default;

NIVRA_ELABORATOR::~NIVRA_ELABORATOR() = default;
