/// The design's files, entities, assignments and device, whichever database holds them.
#pragma once

#include "nivra_entity.h"
#include "nivra_export.h"
#include "nivra_src_file.h"
#include "platform/catalogue.h"
#include "platform/design_handles.h"
#include "platform/device.h"
#include "platform/identity_assignments.h"
#include "platform/netlist_writer.h"
#include "ztl/ztl_hash_set.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace boost::signals2 {
class scoped_connection;
}

/// The handle registry. It owns every handle that was built from a database object, and maps each
/// object to its newest handle so that lookups can hand that out again. The one instance is
/// NIVRA_DDM_WRAPPER::m_Wrps; only the library changes it.
///
/// A handle is mapped by its object in the database of the current flow, so one of the other form
/// lies under null. Deleting any registered handle of an object unmaps that object; deleting a
/// copy does not.
class NIVRA_WRAPPERS {
public:
    NIVRA_WRAPPERS();
    ~NIVRA_WRAPPERS();
    NIVRA_WRAPPERS(const NIVRA_WRAPPERS&) = delete;
    NIVRA_WRAPPERS& operator=(const NIVRA_WRAPPERS&) = delete;

    /// Deletes every source-file handle, then every entity handle. Outside the library, call
    /// NIVRA_DDM_WRAPPER::cleanup_wrappers.
    void cleanup();

    std::unordered_set<NIVRA_SRC_FILE*> m_sf_wrps;
    std::unordered_set<NIVRA_ENTITY*> m_ent_wrps;
    std::unordered_map<void*, NIVRA_SRC_FILE*> m_base_sf_wrps;
    std::unordered_map<void*, NIVRA_ENTITY*> m_base_ent_wrps;
    std::uint32_t m_ent_wrp_count = 0; ///< Registrations ever made.
    std::uint32_t m_sf_wrp_count = 0;  ///< Likewise.
};

/// Unless an operation says otherwise, the flow selects its database: in the data-model flow
/// `get_ddm_db()`, else the hierarchy database. Only the latter uses a namespace or section that is
/// given, and there a null namespace is an internal error. The project's own namespace is the
/// action-point instance of the compilation facade.
///
/// The host selects the flow, sets the current design and calls `init`, before any handle is made.
/// Handles are lent: each is good until any data-model database closes. Nothing here is locked.
///
/// A static that is older than the library may destroy what it owns at exit, such as a copy of a
/// handle, but must not call this class then: its state is gone.
class NIVRA_EXPORT NIVRA_DDM_WRAPPER {
public:
    using TEXT_MAP = std::map<std::string, std::string>;

    static void enable_ddm_flow(bool on) { m_ddm_flow = on; }
    static bool is_ddm_flow() { return m_ddm_flow; }

    /// Service mode, which NIVRA_SYNTH_AS_SERVICE turns on and off.
    static void set_sas_flow(bool on) { m_sas_flow = on; }
    static bool is_sas_flow() { return m_sas_flow; }

    static void set_dms_design(DMS_DESIGN_HANDLE design) { m_dms_design = design; }
    static DMS_DESIGN_HANDLE get_dms_design() { return m_dms_design; }

    /// In service mode the service's database, null until that is set; else the current design's.
    /// Service mode without a service, or a design without a data model, is an internal error.
    static DDM_DB* get_ddm_db();

    /// From now on, the closing of a data-model database cleans up the registry: once for every
    /// call of this.
    static void init();

    /// Deletes every registered handle, of both databases.
    static void cleanup_wrappers();

    /// The handle that the registry maps a database's file or entity to, or null.
    static NIVRA_SRC_FILE* find_base_sf_wrp(void* db_object);
    static NIVRA_ENTITY* find_base_ent_wrp(void* db_object);

    /// The file of that name in `library` or, failing that, in no library; else null. The data
    /// model is also asked for the path at which the name is found on disk.
    static NIVRA_SRC_FILE* source_file_exists(HDB_NAMESPACE* ns, const std::string& name,
                                              const char* library);

    /// Both always return a new handle, though the data model reuses a file that it has. A null
    /// `library` or `variant` is an empty one. Only the hierarchy database keeps `as_written`.
    static NIVRA_SRC_FILE* create_and_add_source_file(HDB_NAMESPACE* ns, const char* name,
                                                      HDB_SOURCE_FILE::TYPE type,
                                                      const char* library);
    static NIVRA_SRC_FILE* create_and_add_source_file(HDB_NAMESPACE* ns, const FIO_PATH& path,
                                                      FIO_FILE_TYPE type,
                                                      const std::string& as_written,
                                                      const char* library, const char* variant,
                                                      HDB_SOURCE_FILE::FLAGS flags);

    /// The project's entity of that name, or null. An empty `library` stands for any.
    static NIVRA_ENTITY* get_entity(const std::string& name, const std::string& library,
                                    bool case_sensitive);

    /// Both leave out what comes from a settings file. With `unique` the data model also leaves out
    /// namesakes. There are no files while the current design has no data model, even in service
    /// mode.
    static std::vector<NIVRA_ENTITY*> get_all_entities(HDB_NAMESPACE* ns, bool unique);
    static std::vector<NIVRA_SRC_FILE*> get_all_source_files(HDB_NAMESPACE* ns, bool unique);

    /// A data-model handle whatever the flow; null when the module has no file, or no entity.
    static NIVRA_SRC_FILE* get_nivra_source_file(DDM_MODULE* module);
    static NIVRA_ENTITY* get_nivra_entity(const DDM_MODULE* module);

    /// Adds the place of the entity to a message, without posting it. Adds nothing for a hierarchy
    /// entity without a location, or a data-model entity without a file.
    static void add_entity_location_to_msg(MSG_POST* message, NIVRA_ENTITY* entity);

    /// The value of a global setting; `default_value` when the setting, the section or the
    /// project's namespace is missing. ACF_SECTION_NONE reads the namespace itself.
    static bool get_global_bool_assignment(ACF_VARIABLE_TYPE_ENUM variable, bool default_value,
                                           ACF_SECTION_TYPE_ENUM section);
    static int get_global_int_assignment(ACF_VARIABLE_TYPE_ENUM variable, int default_value,
                                         ACF_SECTION_TYPE_ENUM section);
    static ACF_ENUM_VALUE_ENUM get_global_enum_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                          ACF_ENUM_VALUE_ENUM default_value,
                                                          ACF_SECTION_TYPE_ENUM section);

    /// Likewise, but while the netlist writer works on a data-model database, reads that alone.
    static std::string get_global_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                    std::string default_value,
                                                    ACF_SECTION_TYPE_ENUM section);

    /// A value of any kind as text. In the hierarchy flow it is get_global_string_assignment.
    static std::string get_global_assignment_as_string(ACF_VARIABLE_TYPE_ENUM variable,
                                                       std::string default_value,
                                                       ACF_SECTION_TYPE_ENUM section);

    /// Whether the setting has no assignment, or one that is flagged as its default.
    static bool is_global_assignment_default_value(ACF_VARIABLE_TYPE_ENUM variable,
                                                   ACF_SECTION_TYPE_ENUM section);

    /// Both append one element for every global assignment of the setting outside a section.
    static void get_global_multi_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                   std::vector<std::string>& values);
    static void get_global_multi_string_assignment_to_origin_map(
        ACF_VARIABLE_TYPE_ENUM variable,
        std::vector<std::pair<std::string, std::string>>& values_and_origins);

    /// The assignments on an entity in the current design's data model, whatever the flow, and
    /// never in the service's; none when it has no data model. The identity layer owns the list.
    ///
    /// Here and in the next three, which use it in the data-model flow, a name that finds nothing
    /// is tried again in lower case unless `case_sensitive`.
    static const std::vector<GTN_ASGN_CACHE::ASGN_INFO>&
    get_asgn_infos_for_entity_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                         const std::string& entity_name, bool case_sensitive);

    /// The value of the entity's first assignment of the setting.
    static std::string get_entity_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                    const std::string& entity_name,
                                                    bool case_sensitive, std::string default_value,
                                                    HDB_NAMESPACE* ns);
    static bool entity_has_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                             const std::string& entity_name, bool case_sensitive,
                                             HDB_NAMESPACE* ns);

    /// Maps each value to the origin of its last assignment. Other entries stay.
    static void get_entity_string_assignments_and_origins(ACF_VARIABLE_TYPE_ENUM variable,
                                                          const std::string& entity_name,
                                                          bool case_sensitive,
                                                          TEXT_MAP& values_to_origins,
                                                          HDB_NAMESPACE* ns);

    /// Sets or adds arguments of a global assignment, which must exist. This and the next three are
    /// internal errors in the hierarchy flow.
    static void modify_existing_string_assignment_with_arguments(ACF_VARIABLE_TYPE_ENUM variable,
                                                                 const TEXT_MAP& arguments);

    /// `mark` flags the assignment as generated; `apply` puts it in force on the design's
    /// instances.
    static void add_global_string_assignment_with_arguments(ACF_VARIABLE_TYPE_ENUM variable,
                                                            const std::string& value,
                                                            const TEXT_MAP& arguments, bool mark,
                                                            bool apply);
    static void add_global_bool_assignment_with_properties(ACF_VARIABLE_TYPE_ENUM variable,
                                                           bool value, const TEXT_MAP& properties,
                                                           bool apply);

    /// Makes later lookups read the statements afresh.
    static void clear_gtn_asgn_cache();

    /// Makes an assignment, flagged as generated, and with `apply` puts it in force on `target`.
    ///
    /// The netlist writer's switch selects the database. In the data model the target is a module
    /// or an instance, and the statement is appended to `created` unless that is null. In the
    /// hierarchy database it is an instance name, and a data-model object throws
    /// std::bad_variant_access. Any other target is an internal error.
    static void create_new_assignment(CDB_SNAW::TARGET target, ACF_SECTION_TYPE_ENUM section,
                                      ACF_VARIABLE_TYPE_ENUM variable, std::string value,
                                      bool apply, std::vector<GTN_CONSTRAINT_STMT*>* created);

    /// Inserts a new handle for each protected file that `target` depends on. The database, and the
    /// target in the hierarchy database, are as for create_new_assignment; in the data model only a
    /// module has such files.
    static void get_secure_dependants(CDB_SNAW::TARGET target, ZTL_HASH_SET<NIVRA_SRC_FILE*>& out);

    /// In the data-model flow, or while the netlist writer works on a data-model database, the
    /// global device setting (empty when absent). Else the device of the project's first chip.
    static std::string get_device_name();

    /// Follows the flow alone. The device setting, or the chip with its device, must exist.
    static void set_device_name(const std::string& name);

    /// The facade's family; in service mode that of the global family setting, DEV_FAMILY_DEFAULT
    /// when the setting is absent or empty.
    static DEV_FAMILY_ENUM get_base_family_enum();
    static DEV_FAMILY_ENUM get_user_family_enum();

    static NIVRA_WRAPPERS m_Wrps;
    static bool m_cleanup_mode; ///< True while the registry is deleting its handles.

protected:
    friend NIVRA_HDB_SRC_FILE;
    friend NIVRA_GTN_SRC_FILE;
    friend NIVRA_HDB_ENTITY;
    friend NIVRA_GTN_ENTITY;

    static void register_sf_wrp(NIVRA_SRC_FILE* handle);
    static void register_ent_wrp(NIVRA_ENTITY* handle);

    /// Both do nothing during a clean-up or once the registry is gone. A handle that is not
    /// registered leaves the registry as it is, but no registered entity handle keeps the file.
    static void unregister_sf_wrp(NIVRA_SRC_FILE* handle);
    static void unregister_ent_wrp(NIVRA_ENTITY* handle);

private:
    static HDB_SOURCE_COMPONENT* get_src_component_from_entity_name(const std::string& entity_name,
                                                                    bool case_sensitive,
                                                                    HDB_NAMESPACE* ns);

    /// The section that holds an entity's assignments in the hierarchy database, or null.
    static HDB_SECTION* find_entity_section(const std::string& entity_name, bool case_sensitive,
                                            HDB_NAMESPACE* ns);

    static bool m_ddm_flow;
    static bool m_sas_flow;
    static std::vector<boost::signals2::scoped_connection> m_obs_connections;
    static DMS_DESIGN_HANDLE m_dms_design;
};

/// Synthesis as a service: while this singleton exists, its database stands in for the current
/// design's. The flow keeps its meaning.
class NIVRA_EXPORT NIVRA_SYNTH_AS_SERVICE {
public:
    /// Enters service mode with a new singleton. An earlier one is left to whoever holds it.
    static void create() {
        m_instance = new NIVRA_SYNTH_AS_SERVICE();
        NIVRA_DDM_WRAPPER::set_sas_flow(true);
    }

    /// Null when there is none.
    static NIVRA_SYNTH_AS_SERVICE* get() { return m_instance; }

    /// Deletes the singleton and leaves service mode; without a singleton, does nothing.
    static void clear();

    /// The database is borrowed.
    DDM_DB* get_ddm_db() const { return m_ddm_db; }
    void set_ddm_db(DDM_DB* db) { m_ddm_db = db; }

    /// Kept for the host; the library does not read it.
    bool get_missing_entity_error() const { return m_missing_entity_error; }
    void set_missing_entity_error(bool on) { m_missing_entity_error = on; }

private:
    DDM_DB* m_ddm_db = nullptr;
    bool m_missing_entity_error = true;

    static NIVRA_SYNTH_AS_SERVICE* m_instance;
};
