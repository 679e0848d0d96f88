/// How a front end plugs its analysis and its elaboration into the suite. The library defines the
/// two interfaces and calls neither.
#pragma once

#include "nivra_check.h"
#include "nivra_export.h"
#include "platform/catalogue.h"
#include "platform/file.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

class CMP_FACADE;
class HDB_NAMESPACE;
class HDB_OPTION;
class NIVRA_ELABORATE_INFO;
class NIVRA_ENTITY;
class NIVRA_SRC_FILE;
class NIVRA_STRING_TABLE;

// Defined by the front ends.
class NIVRA_EXTRACT_INFO;
class NIVRA_MACRO_USAGE;
class NIVRA_PRAGMA_USAGE;

/// What one analysis run works on: nine borrowed pointers, any of which may be null.
///
/// The queries ask the facade afresh each time; without a facade they report an internal error.
class NIVRA_EXPORT NIVRA_ANALYZE_INFO {
public:
    using MACRO_USAGE_MAP =
        std::map<std::string, std::map<std::string, NIVRA_MACRO_USAGE, std::less<>>, std::less<>>;
    using PRAGMA_USAGE_MAP = std::map<std::string, std::vector<NIVRA_PRAGMA_USAGE>>;

    NIVRA_ANALYZE_INFO(std::list<NIVRA_ENTITY*>* entities, std::list<std::string>* path,
                       NIVRA_SRC_FILE* src, std::list<NIVRA_SRC_FILE*>* includes,
                       std::list<NIVRA_SRC_FILE*>* dependents, CMP_FACADE* facade,
                       NIVRA_STRING_TABLE* string_table, MACRO_USAGE_MAP* macro_usage,
                       PRAGMA_USAGE_MAP* pragma_usage);

    std::list<NIVRA_ENTITY*>* get_entities() const { return m_entities; }
    std::list<std::string>* get_path() const { return m_path; }
    NIVRA_SRC_FILE* get_src() const { return m_src; }
    std::list<NIVRA_SRC_FILE*>* get_includes() const { return m_includes; }
    std::list<NIVRA_SRC_FILE*>* get_dependents() const { return m_dependents; }
    NIVRA_STRING_TABLE* get_string_table() const { return m_string_table; }
    MACRO_USAGE_MAP* get_macro_usage() const { return m_macro_usage; }
    PRAGMA_USAGE_MAP* get_pragma_usage() const { return m_pragma_usage; }

    std::string get_project_name() const;
    FIO_PATH get_project_path() const;

    /// Null when the facade has none.
    HDB_NAMESPACE* get_action_pt_inst() const;

    bool is_create_default_include_file() const;
    bool is_create_default_instantiation_file() const;
    bool is_create_default_component_file() const;
    bool is_create_default_symbol_file() const;
    bool is_create_xml_interface_file() const;

    /// The option in that section of the action-point instance, or null. ACF_SECTION_NONE is looked
    /// for like any other section; it does not mean the instance itself.
    HDB_OPTION* get_global_assignment(ACF_SECTION_TYPE_ENUM section,
                                      ACF_VARIABLE_TYPE_ENUM variable) const;

private:
    CMP_FACADE& facade() const;

    std::list<NIVRA_ENTITY*>* m_entities = nullptr;
    std::list<std::string>* m_path = nullptr;
    NIVRA_SRC_FILE* m_src = nullptr;
    std::list<NIVRA_SRC_FILE*>* m_includes = nullptr;
    std::list<NIVRA_SRC_FILE*>* m_dependents = nullptr;
    CMP_FACADE* m_facade = nullptr;
    NIVRA_STRING_TABLE* m_string_table = nullptr;
    MACRO_USAGE_MAP* m_macro_usage = nullptr;
    PRAGMA_USAGE_MAP* m_pragma_usage = nullptr;
};

class NIVRA_EXPORT NIVRA_ANALYZER {
public:
    virtual ~NIVRA_ANALYZER();

    /// Analyses the source file of `info`, and answers whether that succeeded.
    virtual bool analyze(NIVRA_ANALYZE_INFO* info) = 0;
};

/// A class that overrides only one form keeps the other in sight with
/// `using NIVRA_ELABORATOR::elaborate`.
class NIVRA_EXPORT NIVRA_ELABORATOR {
public:
    virtual ~NIVRA_ELABORATOR();

    /// An internal error unless the front end overrides it.
    virtual void elaborate(NIVRA_EXTRACT_INFO* /*info*/) {
        NIVRA_INTERNAL_ERROR_AT("Elaborate function using Extract Info not implemented", 291);
    }

    /// Elaborates the entity of `info`, and answers whether that succeeded.
    virtual bool elaborate(NIVRA_ELABORATE_INFO* info) = 0;
};
