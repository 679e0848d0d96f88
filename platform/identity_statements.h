/// The identity layer's constraint statements: how they are spelled, made and applied.
#pragma once

#include "platform/data_model_constraints.h"
#include "platform/export.h"
#include "platform/flags.h"

#include <boost/optional/optional.hpp>
#include <gsl/span>

#include <string>
#include <string_view>

namespace GTN {

/// The command of an assignment on the whole design.
constexpr const char* GLOBAL_COMMAND = "set_global_assignment";
/// The command of an assignment on a module, an entity or an instance.
constexpr const char* LOCAL_COMMAND = "assign_locally";
/// The command that gives the top entity a parameter.
constexpr const char* PARAMETER_COMMAND = "assign_top_parameter";

constexpr const char* NAME_ARG = "-name"; ///< The setting's user name, or the parameter's name.
constexpr const char* VALUE_ARG = "value";
constexpr const char* OWNER_ARG = "-owner"; ///< The name of the entity that it is made on.
constexpr const char* SOURCE_ARG = "-from";
constexpr const char* TARGET_ARG = "-to";

} // namespace GTN

/// The identity layer adds nothing to an argument.
using GTN_CONSTRAINT_ARG = DDM_CONSTRAINT_ARG;

class PLATFORM_EXPORT GTN_CONSTRAINT_STMT : public DDM_CONSTRAINT_STMT, public ASSIGNMENT_FLAGS {
public:
    GTN_CONSTRAINT_STMT(DDM_DB* db, std::string command, std::string file_name, unsigned int line);

    bool test_flag(FLAG_ENUM flag) const { return m_flags.test(flag); }
    void set_flag(FLAG_ENUM flag) { m_flags.set(flag); }

    /// The first argument of that name.
    boost::optional<GTN_CONSTRAINT_ARG*> get_arg(std::string_view name) const;

    /// The command, then the name and value of each argument, parted by blanks.
    std::string to_string() const;

    /// The module that it was made on, or null. Names do not tell modules of two libraries apart.
    const DDM_MODULE* get_module() const { return m_module; }
    void set_module(const DDM_MODULE* module) { m_module = module; }

private:
    HDB_GEN_ENUM_FLAG<FLAG_ENUM, unsigned int> m_flags;
    const DDM_MODULE* m_module = nullptr;
};

class PLATFORM_EXPORT GTN_CONSTRAINT_STMT_MANAGER {
public:
    static GTN_CONSTRAINT_STMT_MANAGER& get();

    /// A new statement of `db`, as yet without arguments; null when `db` is.
    GTN_CONSTRAINT_STMT* create(DDM_DB* db, const std::string& command,
                                const std::string& file_name, unsigned int line);
};

/// The name under which a module's assignments are kept: its entity's, or without one its own.
PLATFORM_EXPORT const std::string& gtn_get_owner_name(const DDM_MODULE& module);

/// Puts each statement in force on the unfolded instances that it reaches: if it was made on a
/// module, those of that module; else with an owner, those of the owner's modules, of which a
/// target names one; else with a target, those of that name; else all.
PLATFORM_EXPORT void
gtn_apply_constraint_stmts_on_hierarchy_tree(DDM_DB& db,
                                             gsl::span<GTN_CONSTRAINT_STMT*> statements);

namespace GTN::UTILS {

/// Puts the statement in force on `instance` if that is its target; a source is left as it is.
PLATFORM_EXPORT DDM_CONSTRAINT_MATCH do_apply_constraint_stmt(DDM_UNFOLDED_INSTANCE& instance,
                                                              GTN_CONSTRAINT_STMT& statement,
                                                              DDM_CONSTRAINT_MATCH_TYPE type);

} // namespace GTN::UTILS
