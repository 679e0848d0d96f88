#pragma once

#include "nivra_elaborate_info.h"
#include "nivra_export.h"

#include <boost/optional/optional_fwd.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// The elaboration context. Make one for each entity or instance, set it up for one of the two
/// databases, let the front end work through NIVRA_ELABORATE_INFO, and read the results back.
///
/// Who frees what:
/// - What the context is given is borrowed, until a clone record is made. That record owns the
///   group map, the default-value list and any lists that a plain NL_CLONE_INFO installed, so these
///   must then come from `new`.
/// - What the context makes, it frees when it is destroyed or set up again. A pointer from one of
///   its getters is good until then, or until a record is installed.
/// - A table that a clone record names is shared with it, and freed by whichever goes last.
/// - What `export_additional_source` and `release_curr_comp_schema` return is the caller's, and
///   `export_assignment` has a rule of its own.
///
/// Netlist cloning is on unless the switches "duvik_clone_netlists" and
/// "zis_clone_generic_netlists" are both set off. They are read once in a process: when the first
/// context is destroyed, or before that if a record displaces an exported list.
class NIVRA_EXPORT NIVRA_ELAB_INFO_CORE : public NIVRA_ELABORATE_INFO {
public:
    /// How names are matched against the parameters of the netlist component. With neither flag
    /// those are not searched by name. Only a DU_CASE_AWARE_HDL unit ever matches exactly.
    enum MODE : std::uint32_t { MODE_NOCASE_PARAM_MATCH = 1, MODE_CASE_PARAM_MATCH = 2 };

    NIVRA_ELAB_INFO_CORE();
    ~NIVRA_ELAB_INFO_CORE() override;
    NIVRA_ELAB_INFO_CORE(const NIVRA_ELAB_INFO_CORE&) = delete;
    NIVRA_ELAB_INFO_CORE& operator=(const NIVRA_ELAB_INFO_CORE&) = delete;

    /// Sets up for the hierarchy database. Any argument may be null: without `comp` the entity is
    /// the top one, and without `locations` there is no component schema.
    void initialize(NIVRA_ENTITY* entity, HDB_INSTANCE_NAME* iname, CDB_SGATE_COMPONENT* comp,
                    NIVRA_MSG_LOCATION_MAP* locations, NIVRA_GROUP_NAME_MAP* groups,
                    HDB_NAMESPACE* action_pt, NIVRA_STRING_TABLE* table, CMP_FACADE* facade,
                    std::list<DEFAULT_VALUE>* defaults, HDB_NAMESPACE* root_cap);

    /// Sets up for the data model, with the facade of the running compilation. Without `module` the
    /// entity is the top one. What only `initialize` sets keeps its value.
    void initialize_for_ddm(NIVRA_ENTITY* entity, DDM_MODULE* module,
                            NIVRA_MSG_LOCATION_MAP* locations, NIVRA_GROUP_NAME_MAP* groups,
                            NIVRA_STRING_TABLE* table, std::list<DEFAULT_VALUE>* defaults,
                            HDB_NAMESPACE* root_cap, DDMX_CONNECTIVITY_UTIL* conn);

    /// What both set-ups do. It forgets the success flag, the mode, the netlist hierarchy and all
    /// that the context's own tables hold.
    void initialize_common(NIVRA_ENTITY* entity, NIVRA_MSG_LOCATION_MAP* locations,
                           NIVRA_GROUP_NAME_MAP* groups, NIVRA_STRING_TABLE* table,
                           CMP_FACADE* facade, std::list<DEFAULT_VALUE>* defaults,
                           HDB_NAMESPACE* root_cap);

    void set_flag(MODE flags) { m_mode_flags |= flags; }

    /// Whether all of `flags` are set.
    bool check_flag(MODE flags) const { return (m_mode_flags & flags) == flags; }

    void set_ordered_port_size(int size) { m_ordered_port_size = size; }
    void set_used_ordered_port_array(bool* used) { m_used_ordered_port_array = used; }

    /// Both copy the list; null counts as an empty one.
    void set_used_port_list(const std::list<const char*>* ports);
    void set_port_entry_list(const std::list<NIVRA_PORT_ENTRY>* entries);

    void
    set_zdb_file_partition_assignment_cache(std::unordered_map<std::string, std::string> cache);

    bool is_successful() const { return m_successful; }
    bool get_is_primitive() { return m_is_primitive; }

    /// Null until the first is registered.
    const std::list<PARSER_ONLY_ASSIGNMENT>* get_parser_only_asgn_list() const {
        return m_parser_only_asgn_list.get();
    }

    std::unique_ptr<HDB_COMPONENT_SCHEMA> release_curr_comp_schema();

    /// The assignment list, null until the first registration. The context goes on using it, and
    /// the locations in it are the caller's from now on (see NIVRA_ASGN_TYPE).
    ///
    /// With cloning off, the library frees the list. With cloning on, it is the caller's to delete
    /// once every context that names it is destroyed or has installed another record. But the
    /// library frees it if a clone record holds it now or is made of it later, and also after a
    /// second set-up of any of those contexts.
    ///
    /// All contexts that installed one record export the same locations: free them once, not for
    /// each instance.
    std::list<NIVRA_ASGN_TYPE>* export_assignment();

    /// The additional sources as a list of the caller's own, or null; the context forgets them.
    std::list<std::string>* export_additional_source();

    /// Asking for the bounds when no dependency was registered is an internal error.
    bool has_additional_dependencies();
    std::list<std::string>::const_iterator get_additional_dependencies_iter_begin();
    std::list<std::string>::const_iterator get_additional_dependencies_iter_end();

    /// Appends the records of an attribute text to `list`, as written and without locations. When
    /// the text does not parse, the answer is false and the whole list is emptied. `location`, the
    /// place of the messages, stays the caller's.
    bool parse_internal_option(const char* text, std::list<NIVRA_ASGN_TYPE>* list,
                               MSG_LOCATION_SCHEMA* location);

    /// Where a parameter of the top entity was assigned. Empty when it was not, for any other
    /// entity, and for any unit but a DU_CASE_BLIND_HDL or DU_CASE_AWARE_HDL one.
    std::string get_parameter_origin(const char* name) const;

    /// Decimal digits. In all four checks a null value is an internal error.
    bool check_integer_parameter(const char* value, bool allow_sign);

    /// Digits of base 2, 8 or 16, in either case; base 2 also takes "x".
    bool check_based_number_parameter(const char* value, int base);

    /// Digits, at most one point, and any "E+" or "E-" in either case. "1E5" is not legal.
    bool check_float_parameter(const char* value, bool allow_sign);

    /// One of 0, 1, x and z, in either case, bare or between single quotes.
    bool check_unsized_bit_literal_parameter(const char* value);

    NIVRA_ENTITY* get_entity() const override { return m_entity; }
    const char* get_parameter_value(const char* name, int position,
                                    ACF_VARIABLE_TYPE_ENUM* type_out,
                                    std::string* found_name) const override;
    HDB_OPTION* get_assignment(ACF_VARIABLE_TYPE_ENUM variable) const override;
    HDB_OPTION* get_global_assignment(ACF_SECTION_TYPE_ENUM section,
                                      ACF_VARIABLE_TYPE_ENUM variable) const override;
    bool is_all_port_used() const override { return m_is_top_entity; }
    const std::list<const char*>& get_used_port_list() const override { return m_used_port_list; }
    const std::list<NIVRA_INVALID_ASSIGNMENT>* get_invalid_asgn_list() const override;
    int get_ordered_port_size() const override { return m_ordered_port_size; }
    const bool* get_used_ordered_port_array() const override { return m_used_ordered_port_array; }
    const std::list<NIVRA_PORT_ENTRY>& get_port_entry_list() const override;
    HDB_COMPONENT_SCHEMA* get_curr_comp_schema() const override { return m_curr_comp_schema.get(); }
    CDB_SGATE_COMPONENT* get_sgate_comp() const override { return m_sgate_comp; }
    const char* get_architecture() const override;
    bool get_is_top_entity() const override { return m_is_top_entity; }
    bool get_is_full_ddm_flow() const override { return m_is_full_ddm_flow; }
    bool is_create_xml_interface_file() const override;
    void set_successful(bool successful) override { m_successful = successful; }
    CDB_SGATE_HIERARCHY* get_sgate_hierarchy() const override { return m_sgate_hierarchy; }
    void set_sgate_hierarchy(CDB_SGATE_HIERARCHY* hierarchy) override;
    void insert_boundary_pin_from_lsb(CDB_SGATE_NETLIST* netlist, CDB_SGATE_IO* pin,
                                      DEFAULT_VALUE default_value, bool is_buffer) const override;
    const char* generate_string_name(const char* name, const char* scope, const char* suffix,
                                     int index1, int index2, int dimensions) override;
    void register_group_name(const char* name, int count,
                             const std::vector<std::pair<int, int>>& ranges) const override;
    void register_relevant_parameter(const char* name, const char* value,
                                     ACF_VARIABLE_TYPE_ENUM type, bool flag1,
                                     bool flag2) const override;
    void register_msg_location(const char* name, MSG_LOCATION_SCHEMA* location) const override;
    void register_assignment(const char* target, ACF_VARIABLE_TYPE_ENUM variable, const char* value,
                             MSG_LOCATION_SCHEMA* location) override;
    void register_entity_assignment(ACF_VARIABLE_TYPE_ENUM variable, const char* value,
                                    MSG_LOCATION_SCHEMA* location) override;
    bool register_entity_internal_option(const char* text, MSG_LOCATION_SCHEMA* location,
                                         std::list<NIVRA_ASGN_TYPE>* list) override;
    bool register_instance_internal_option(const char* instance, const char* text,
                                           MSG_LOCATION_SCHEMA* location,
                                           std::list<NIVRA_ASGN_TYPE>* list) override;
    bool register_invalid_assignment(const char* name, const char* value,
                                     MSG_LOCATION_SCHEMA* location,
                                     NIVRA_INVALID_ASSIGNMENT_REASON reason,
                                     const char* extra) override;
    void register_parser_only_assignment(const char* name, const char* value,
                                         MSG_LOCATION_SCHEMA* location, const char* extra) override;
    void set_is_primitive() override { m_is_primitive = true; }
    void post_msg(MSG_POST** message) override;
    void register_edif_rename_info(const char* first, const char* key, const char* second,
                                   const char* third) override;
    void register_additional_source(const char* name) override;
    void register_additional_dependency(const char* name) override;
    bool check_parameter_values_legality(const char* value, ACF_VARIABLE_TYPE_ENUM type) override;
    void set_dms_design(DMS_DESIGN_HANDLE design) override { m_dms_design = design; }
    DMS_DESIGN_HANDLE get_dms_design() override { return m_dms_design; }
    void set_current_ddm_module(DDM_MODULE* module) override { m_ddm_module = module; }
    DDM_MODULE* get_ddm_module() const override { return m_ddm_module; }
    const std::vector<DDM_MODULE*>& get_new_ddm_modules() const override;
    void add_new_ddm_module(DDM_MODULE* module) override { m_new_ddm_modules.push_back(module); }
    void set_ddm_db(DDM_DB* db) override { m_ddm_db = db; }
    DDM_DB* get_ddm_db() override { return m_ddm_db; }
    DDMX_CONNECTIVITY_UTIL* get_ddmx_conn_util() override { return m_ddmx_conn_util; }
    std::unordered_map<std::string, std::string>
    get_zdb_file_partition_assignment_cache() const override;
    void set_sgate_parent_comp(CDB_SGATE_COMPONENT* component) override;
    CDB_SGATE_COMPONENT* get_sgate_parent_comp() const override { return m_sgate_parent_comp; }
    void set_entity(NIVRA_ENTITY* entity) override { m_entity = entity; }
    HDB_SOURCE_COMPONENT_COL* get_source_components() const override;
    HDB_NAMESPACE* get_action_pt_inst() const override { return m_action_pt_inst; }
    HDB_INSTANCE_NAME* get_iname() const override { return m_iname; }
    NIVRA_STRING_TABLE* get_string_table() const override { return m_string_table; }
    std::string get_project_name() override;
    FIO_PATH get_project_path() override;
    bool is_create_vhdl_file() const override;
    bool is_create_verilog_file() const override;
    bool get_generate_sgate_netlist() const override { return true; }
    void set_flow_state(int state) override { m_flow_state = state; }
    int get_flow_state() const override { return m_flow_state; }
    bool is_processing_non_user_hier() override { return m_processing_non_user_hier; }
    void set_processing_non_user_hier(bool processing) override;
    HDB_NAMESPACE* get_root_cap_inst() const override { return m_root_cap_inst; }
    CMP_FACADE* get_facade() override { return m_facade; }

    /// An NL_CLONE_INFO_CORE that shares the tables which exist now.
    ///
    /// The locations in its assignment list are the caller's, and deleting the record without
    /// freeing them leaks them. Free them once, when the last context that installed it is done.
    NL_CLONE_INFO* get_clone_info() override;

    /// Registers the record's relevant parameters here, unless they are this context's own, and
    /// takes over its string table, its three maps and its assignment, parser-only, invalid,
    /// additional-source and default-value lists, null ones too. A null record changes nothing.
    ///
    /// A group map or default-value list that this displaces stays the caller's, unless a record
    /// was made of it.
    void set_clone_info(NL_CLONE_INFO* info) override;

private:
    struct PARAMETER;

    CMP_FACADE& facade() const;
    const char* intern(const char* text) const;
    const char* intern_unless_null(const char* text) const;

    /// Gives each record a copy of `location` and moves it to `list`, or for null to the context's.
    void keep_records(std::list<NIVRA_ASGN_TYPE> records, MSG_LOCATION_SCHEMA* location,
                      std::list<NIVRA_ASGN_TYPE>* list);

    /// The value that the netlist component gives, and the option that may replace it.
    PARAMETER find_hdb_parameter(const char* name, int position) const;
    const char* get_parameter_value_ddm(const char* name, int position,
                                        ACF_VARIABLE_TYPE_ENUM* type_out,
                                        std::string* found_name) const;
    const char* post_process_param_value_and_type(const char* value,
                                                  ACF_VARIABLE_TYPE_ENUM value_type,
                                                  ACF_VARIABLE_TYPE_ENUM* type_out) const;
    void initialize_tz6_params() const;
    bool is_tz6_parameter(const char* name) const;

    // The last holder of a shared table frees it, unless the table is only borrowed.
    bool m_processing_non_user_hier = false;
    NIVRA_ENTITY* m_entity = nullptr;
    HDB_NAMESPACE* m_action_pt_inst = nullptr;
    HDB_NAMESPACE* m_root_cap_inst = nullptr;
    CMP_FACADE* m_facade = nullptr;
    HDB_INSTANCE_NAME* m_iname = nullptr;
    std::string m_hpath;
    NIVRA_STRING_TABLE* m_string_table = nullptr;
    CDB_SGATE_HIERARCHY* m_sgate_hierarchy = nullptr;
    CDB_SGATE_COMPONENT* m_sgate_comp = nullptr;
    CDB_SGATE_COMPONENT* m_sgate_parent_comp = nullptr;
    std::unique_ptr<HDB_COMPONENT_SCHEMA> m_curr_comp_schema;
    NIVRA_MSG_LOCATION_MAP* m_msg_location_map = nullptr;
    std::shared_ptr<NIVRA_GROUP_NAME_MAP> m_group_name_map;
    std::shared_ptr<NIVRA_EDIF_RENAME_MAP> m_edif_rename_map;
    std::shared_ptr<std::list<NIVRA_ASGN_TYPE>> m_asgn_list;
    std::shared_ptr<std::list<NIVRA_INVALID_ASSIGNMENT>> m_invalid_asgn_list;
    std::shared_ptr<std::list<PARSER_ONLY_ASSIGNMENT>> m_parser_only_asgn_list;
    bool m_successful = false;
    std::shared_ptr<std::list<DEFAULT_VALUE>> m_default_value_list;
    std::list<const char*> m_used_port_list;
    const bool* m_used_ordered_port_array = nullptr;
    std::int32_t m_ordered_port_size = 0;
    bool m_is_primitive = false;
    bool m_is_top_entity = true;
    std::list<NIVRA_PORT_ENTRY> m_port_entry_list;
    std::uint32_t m_mode_flags = 0;
    std::shared_ptr<std::list<std::string>> m_additional_dependency_list;
    std::shared_ptr<std::list<std::string>> m_additional_source_list;
    std::shared_ptr<std::list<PARAM_OPTION_SET*>> m_relevant_param_list;
    DMS_DESIGN_HANDLE m_dms_design;
    DDM_DB* m_ddm_db = nullptr;
    DDM_MODULE* m_ddm_module = nullptr;
    std::vector<DDM_MODULE*> m_new_ddm_modules;
    DDMX_CONNECTIVITY_UTIL* m_ddmx_conn_util = nullptr;
    std::unordered_map<std::string, std::string> m_zdb_file_partition_assignment_cache;
    bool m_is_full_ddm_flow = false;
    std::int32_t m_flow_state = 0;
};

/// The built-in value of one of six device parameters: DEVICE_FAMILY (which needs `facade`), STYLE,
/// OPTIMIZE_FOR_SPEED, CARRY_CHAIN, CASCADE_CHAIN and ENABLE_CLK_LATENCY, spelled exactly so.
/// `*found_name`, if given, receives the name. For any other name nothing changes: false.
NIVRA_EXPORT bool nivra_get_tz6_parameter_value(const char* name,
                                                boost::optional<std::string>& value,
                                                CMP_FACADE* facade, std::string* found_name);
