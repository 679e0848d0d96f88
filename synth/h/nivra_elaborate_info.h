/// The interface through which a front end elaborates, and the records that it registers.
#pragma once

#include "nivra_asgn_type.h"
#include "nivra_compare.h"
#include "nivra_export.h"
#include "platform/catalogue.h"
#include "platform/design_handles.h"
#include "platform/file.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDB_SGATE_COMPONENT;
class CDB_SGATE_HIERARCHY;
class CDB_SGATE_IO;
class CDB_SGATE_NETLIST;
class CMP_FACADE;
class DDM_DB;
class DDM_MODULE;
class DDMX_CONNECTIVITY_UTIL;
class HDB_COMPONENT_SCHEMA;
class HDB_INSTANCE_NAME;
class HDB_NAMESPACE;
class HDB_OPTION;
class HDB_SOURCE_COMPONENT_COL;
class MSG_LOCATION_SCHEMA;
class MSG_POST;
class NIVRA_ENTITY;
class NIVRA_STRING_TABLE;
class NL_CLONE_INFO;

/// Why a front end rejected an assignment. The values are the front ends' own.
enum NIVRA_INVALID_ASSIGNMENT_REASON : std::int32_t {};

/// A port that an instantiation connects. The library carries these and never reads them.
struct NIVRA_PORT_ENTRY {
    const char* name = nullptr;
    int width = 0;
};

/// The dimensions of a named group of signals.
struct NIVRA_GROUP_TYPE {
    int count = 0;
    std::vector<std::pair<int, int>> ranges;
    std::uint32_t tag = 0; ///< The caller's: the library neither sets nor reads it.
};

/// Compares the counts and the first `count` ranges, or as many of them as there are.
NIVRA_EXPORT bool operator==(const NIVRA_GROUP_TYPE& a, const NIVRA_GROUP_TYPE& b);

/// The texts given to register_edif_rename_info; all borrowed.
struct NIVRA_EDIF_RENAME_TYPE {
    const char* first = nullptr;
    const char* second = nullptr;
    const char* third = nullptr;
};

/// A parameter as it was given to register_relevant_parameter. The texts are heap copies, which the
/// library frees with the record.
struct PARAM_OPTION_SET {
    char* name = nullptr;
    char* value = nullptr;
    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
    bool flag = false;
};

/// Ordered by the address of the interned name. The locations belong to the map's owner.
using NIVRA_MSG_LOCATION_MAP = std::map<const char*, MSG_LOCATION_SCHEMA*>;
using NIVRA_GROUP_NAME_MAP = std::map<const char*, NIVRA_GROUP_TYPE, STL_CASE_SENSITIVE_LESS>;
using NIVRA_EDIF_RENAME_MAP =
    std::map<const char*, NIVRA_EDIF_RENAME_TYPE, STL_CASE_SENSITIVE_LESS>;

/// All that a front end asks and hands back while it elaborates one entity or one instance.
/// NIVRA_ELAB_INFO_CORE implements it, and says who owns the tables that fill up on the way.
///
/// A `const char*` result lies in the string table unless its operation says otherwise. Pointers,
/// given or returned, are borrowed unless it says otherwise. An operation that needs something the
/// context was set up without (a facade, a map, a string table) reports an internal error.
class NIVRA_EXPORT NIVRA_ELABORATE_INFO {
public:
    /// The default of a boundary pin. The values are the front ends' own.
    enum DEFAULT_VALUE : std::int32_t {};

    /// In both records the texts are interned or null, and the location stays the caller's.
    struct PARSER_ONLY_ASSIGNMENT {
        const char* name = nullptr;
        const char* value = nullptr;
        MSG_LOCATION_SCHEMA* location = nullptr;
        const char* extra = nullptr;
    };

    struct NIVRA_INVALID_ASSIGNMENT {
        const char* name = nullptr;
        const char* value = nullptr;
        MSG_LOCATION_SCHEMA* location = nullptr;
        NIVRA_INVALID_ASSIGNMENT_REASON reason{};
        const char* extra = nullptr;
    };

    virtual ~NIVRA_ELABORATE_INFO();

    virtual NIVRA_ENTITY* get_entity() const = 0;

    /// The value of a parameter, or null when it has none.
    ///
    /// With `type_out` the result is the raw value and `*type_out` its type, or
    /// ACF_PARAMETER_UNKNOWN without a value. With a null `type_out` it is a typed literal, such as
    /// `H"FF"`. `position` counts from 0, and -1 is none. Only a lookup by position in the
    /// hierarchy database can do without `name`. In both databases it may point into `*found_name`.
    ///
    /// The data model differs: `*found_name`, if given, receives the name that matched; a type can
    /// be reported without a value; and a built-in value has no type, so ACF_VARIABLE_NONE.
    virtual const char* get_parameter_value(const char* name, int position,
                                            ACF_VARIABLE_TYPE_ENUM* type_out,
                                            std::string* found_name) const = 0;

    /// The option on this instance, or in a section of the action-point instance; else null.
    virtual HDB_OPTION* get_assignment(ACF_VARIABLE_TYPE_ENUM variable) const = 0;
    virtual HDB_OPTION* get_global_assignment(ACF_SECTION_TYPE_ENUM section,
                                              ACF_VARIABLE_TYPE_ENUM variable) const = 0;

    /// True exactly for a top entity.
    virtual bool is_all_port_used() const = 0;
    virtual const std::list<const char*>& get_used_port_list() const = 0;

    /// Null until the first is registered.
    virtual const std::list<NIVRA_INVALID_ASSIGNMENT>* get_invalid_asgn_list() const = 0;

    virtual int get_ordered_port_size() const = 0;
    virtual const bool* get_used_ordered_port_array() const = 0;
    virtual const std::list<NIVRA_PORT_ENTRY>& get_port_entry_list() const = 0;

    /// Null unless the context was set up for the hierarchy database with a location map.
    virtual HDB_COMPONENT_SCHEMA* get_curr_comp_schema() const = 0;
    virtual CDB_SGATE_COMPONENT* get_sgate_comp() const = 0;

    /// The netlist component's own text; null without a component.
    virtual const char* get_architecture() const = 0;
    virtual bool get_is_top_entity() const = 0;
    virtual bool get_is_full_ddm_flow() const = 0;
    virtual bool is_create_xml_interface_file() const = 0;
    virtual void set_successful(bool successful) = 0;
    virtual CDB_SGATE_HIERARCHY* get_sgate_hierarchy() const = 0;
    virtual void set_sgate_hierarchy(CDB_SGATE_HIERARCHY* hierarchy) = 0;

    /// Appends the pin to the netlist's NIVRA_SGATE_NETLIST_INFO, which is made if the netlist has
    /// no annotation, and the default to the caller's default-value list.
    virtual void insert_boundary_pin_from_lsb(CDB_SGATE_NETLIST* netlist, CDB_SGATE_IO* pin,
                                              DEFAULT_VALUE default_value,
                                              bool is_buffer) const = 0;

    /// Builds "a|b|scope:c[index2][index1]~suffix" from the name "a|b|c". A null scope or suffix is
    /// left out, and a null name is empty. One dimension takes `index1`, two take both, any other
    /// number none. The suffix "~" is written as a blank.
    virtual const char* generate_string_name(const char* name, const char* scope,
                                             const char* suffix, int index1, int index2,
                                             int dimensions) = 0;

    /// Enters the group in the caller's map; a group that is there keeps only its tag.
    virtual void register_group_name(const char* name, int count,
                                     const std::vector<std::pair<int, int>>& ranges) const = 0;

    /// Keeps a record of the parameter for clones, and adds it to the component schema if there is
    /// one. For the schema, a value of type ACF_PARAMETER_UNKNOWN is read as a typed literal.
    virtual void register_relevant_parameter(const char* name, const char* value,
                                             ACF_VARIABLE_TYPE_ENUM type, bool flag1,
                                             bool flag2) const = 0;

    /// Hands `location` to the caller's location map, and deletes a location that it replaces.
    virtual void register_msg_location(const char* name, MSG_LOCATION_SCHEMA* location) const = 0;

    /// Append to the context's assignment list. The caller keeps `location`, and the record gets a
    /// copy if it is a text location. Only the first form accepts a null one.
    virtual void register_assignment(const char* target, ACF_VARIABLE_TYPE_ENUM variable,
                                     const char* value, MSG_LOCATION_SCHEMA* location) = 0;
    virtual void register_entity_assignment(ACF_VARIABLE_TYPE_ENUM variable, const char* value,
                                            MSG_LOCATION_SCHEMA* location) = 0;

    /// Turns the `vorlan_attribute` text of an entity into assignment records.
    ///
    /// The records replace what `list` holds or, when it is null, are appended to the context's
    /// assignment list. `location` is not null and is deleted in every case; each record gets a
    /// copy if it is a text location.
    ///
    /// False after a syntax error, which leaves both lists as they were, and when an assignment
    /// with a source but no target was dropped. A bad name, value or option is reported and
    /// dropped, yet the answer stays true.
    virtual bool register_entity_internal_option(const char* text, MSG_LOCATION_SCHEMA* location,
                                                 std::list<NIVRA_ASGN_TYPE>* list) = 0;

    /// The same for an instance, which becomes the target of each assignment that has none. With
    /// the switch "nivra_auto_fill_source_for_instance_asgn_with_target", read once in a process,
    /// it becomes the source of each that has only a target. An assignment with both is reported
    /// and makes the answer false, but is kept.
    virtual bool register_instance_internal_option(const char* instance, const char* text,
                                                   MSG_LOCATION_SCHEMA* location,
                                                   std::list<NIVRA_ASGN_TYPE>* list) = 0;

    /// Records an assignment that the front end rejected, and answers true. Only `name` must be
    /// given.
    virtual bool register_invalid_assignment(const char* name, const char* value,
                                             MSG_LOCATION_SCHEMA* location,
                                             NIVRA_INVALID_ASSIGNMENT_REASON reason,
                                             const char* extra) = 0;

    /// Records an assignment that only the front end's own parser understands, likewise.
    virtual void register_parser_only_assignment(const char* name, const char* value,
                                                 MSG_LOCATION_SCHEMA* location,
                                                 const char* extra) = 0;

    virtual void set_is_primitive() = 0;

    /// Takes `*message`, if any, and leaves null. It is posted if the default report accepts it,
    /// and deleted either way.
    virtual void post_msg(MSG_POST** message) = 0;

    /// Sets the rename map's entry for `key`. No text is copied: all four must outlive the map.
    virtual void register_edif_rename_info(const char* first, const char* key, const char* second,
                                           const char* third) = 0;

    /// Append a copy of the name; duplicates are kept.
    virtual void register_additional_source(const char* name) = 0;
    virtual void register_additional_dependency(const char* name) = 0;

    /// Whether `value` is spelled as its parameter type requires; false for what is no such type.
    /// The empty text is a legal number, and so is a lone sign where a sign may stand.
    virtual bool check_parameter_values_legality(const char* value,
                                                 ACF_VARIABLE_TYPE_ENUM type) = 0;

    virtual void set_dms_design(DMS_DESIGN_HANDLE design) = 0;
    virtual DMS_DESIGN_HANDLE get_dms_design() = 0;
    virtual void set_current_ddm_module(DDM_MODULE* module) = 0;
    virtual DDM_MODULE* get_ddm_module() const = 0;
    virtual const std::vector<DDM_MODULE*>& get_new_ddm_modules() const = 0;
    virtual void add_new_ddm_module(DDM_MODULE* module) = 0;

    /// Only carried: parameter lookups use the database of NIVRA_DDM_WRAPPER.
    virtual void set_ddm_db(DDM_DB* db) = 0;
    virtual DDM_DB* get_ddm_db() = 0;

    virtual DDMX_CONNECTIVITY_UTIL* get_ddmx_conn_util() = 0;
    virtual std::unordered_map<std::string, std::string>
    get_zdb_file_partition_assignment_cache() const = 0;
    virtual void set_sgate_parent_comp(CDB_SGATE_COMPONENT* component) = 0;
    virtual CDB_SGATE_COMPONENT* get_sgate_parent_comp() const = 0;
    virtual void set_entity(NIVRA_ENTITY* entity) = 0;

    /// Those of the action-point instance.
    virtual HDB_SOURCE_COMPONENT_COL* get_source_components() const = 0;
    virtual HDB_NAMESPACE* get_action_pt_inst() const = 0;
    virtual HDB_INSTANCE_NAME* get_iname() const = 0;
    virtual NIVRA_STRING_TABLE* get_string_table() const = 0;
    virtual std::string get_project_name() = 0;
    virtual FIO_PATH get_project_path() = 0;
    virtual bool is_create_vhdl_file() const = 0;
    virtual bool is_create_verilog_file() const = 0;
    virtual bool get_generate_sgate_netlist() const = 0;

    /// A number that only the front end interprets.
    virtual void set_flow_state(int state) = 0;
    virtual int get_flow_state() const = 0;

    /// A new record of what was registered, for a clone of the netlist. The caller deletes it, and
    /// before that the locations in its assignment list: once, however many contexts installed it.
    virtual NL_CLONE_INFO* get_clone_info() { return nullptr; }

    /// Goes on with the record's tables in place of the context's own. The caller keeps the record.
    virtual void set_clone_info(NL_CLONE_INFO* /*info*/) {}

    virtual bool is_processing_non_user_hier() { return false; }
    virtual void set_processing_non_user_hier(bool /*processing*/) {}
    virtual HDB_NAMESPACE* get_root_cap_inst() const { return nullptr; }
    virtual CMP_FACADE* get_facade() { return nullptr; }
};
