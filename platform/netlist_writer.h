/// The netlist writer: which database it works on, and the places that it can name in either.
#pragma once

#include "platform/export.h"
#include "platform/hierarchy_db.h"

#include <optional>
#include <string>
#include <variant>

class DDM_DB;
class DDM_HIER_INSTANCE;
class DDM_INSTANCE;
class DDM_MODULE;

class PLATFORM_EXPORT CDB_SNAW {
public:
    /// A place in the design, or none.
    using TARGET = std::optional<
        std::variant<HDB_INSTANCE_NAME*, DDM_INSTANCE*, DDM_MODULE*, DDM_HIER_INSTANCE*>>;

    static bool is_ddm() { return m_using_ddm; }
    static DDM_DB* get_ddm_db() { return m_ddm_db; }

    /// The path of an instance name or hierarchical instance, the name of a module or instance;
    /// empty for no target or a null one.
    static std::string get_short_hpath(const TARGET& target, HDB_HPATH_FORMAT_TYPE format);

    /// Null for no target or one of another kind.
    static DDM_MODULE* get_ddm_module(const TARGET& target);
    static DDM_INSTANCE* get_ddm_instance(const TARGET& target);

    /// Null for no target. One of another kind throws std::bad_variant_access.
    static HDB_INSTANCE_NAME* get_hdb_name(const TARGET& target);

    /// Sets the two `m_convert` members from the configuration.
    static void read_configuration();

    // For the host.
    static bool m_using_ddm;
    static DDM_DB* m_ddm_db;                   ///< Borrowed; may be null.
    static std::string m_convert_to_hdb_stage; ///< The value of "syn_convert_to_hdb_stage".
    static bool m_convert_to_cdb_atom;         ///< The switch "zis_create_atom_from_ddm".
};
