// Making and changing assignments.

#include "nivra_ddm_wrapper.h"

#include "nivra_check.h"
#include "platform/data_model_instances.h"
#include "platform/identity_statements.h"
#include "synth/nivra/common/nivra_database.h"
#include "synth/nivra/common/nivra_debug.h"

namespace {

void require_ddm_flow() {
    NIVRA_CHECK(NIVRA_DDM_WRAPPER::is_ddm_flow());
}

DDM_DB* database_to_write() {
    require_ddm_flow();
    return NIVRA_DDM_WRAPPER::get_ddm_db();
}

/// A statement that names the setting and has no value yet.
GTN_CONSTRAINT_STMT* start_global_statement(DDM_DB* db, ACF_VARIABLE_TYPE_ENUM variable) {
    GTN_CONSTRAINT_STMT* stmt =
        GTN_CONSTRAINT_STMT_MANAGER::get().create(db, GTN::GLOBAL_COMMAND, "", 0);
    NIVRA_CHECK(stmt);
    stmt->add_string_arg(GTN::NAME_ARG, acf_get_variable_user_name(variable));
    return stmt;
}

void apply_to_tree(DDM_DB* db, GTN_CONSTRAINT_STMT* statement) {
    gtn_apply_constraint_stmts_on_hierarchy_tree(*db, {&statement, 1});
}

void apply_to_occurrences(const DDM_INSTANCE& instance, GTN_CONSTRAINT_STMT& statement) {
    for (DDM_UNFOLDED_INSTANCE* unfolded : instance.iter_unfolded_instances(false)) {
        if (msg_vdebug_is_enabled(MSG_D_NORMAL))
            msg_vdebug_unchecked(VORLAN::fmt_format(
                "Applying assignment {} on unfolded instance {}", statement.to_string(),
                unfolded->get_full_name(nullptr, NIVRA_NAME_STYLE)));
        GTN::UTILS::do_apply_constraint_stmt(*unfolded, statement,
                                             DDM_CONSTRAINT_MATCH_TYPE::TARGET);
    }
}

/// Announces and flags a statement that the assignment manager was asked for.
void accept_statement(GTN_CONSTRAINT_STMT* asgn, const char* announcement) {
    NIVRA_CHECK(asgn != nullptr);
    if (msg_vdebug_is_enabled(MSG_D_NORMAL))
        msg_vdebug_unchecked(VORLAN::fmt_format(announcement, asgn->to_string()));
    asgn->set_flag(GTN_CONSTRAINT_STMT::FLAG_IS_GENERATED);
}

struct REQUEST {
    std::string path;
    ACF_VARIABLE_TYPE_ENUM variable = ACF_VARIABLE_NONE;
    std::string value;
    bool apply = false;
};

GTN_CONSTRAINT_STMT* assign_on_module(DDM_MODULE* module, const REQUEST& request) {
    DDM_DB* ddm_db = module->get_db();
    NIVRA_CHECK(ddm_db);
    GTN_CONSTRAINT_STMT* statement = GTN_ASGN_MANAGER::get().create_source_assignment(
        module, nullptr, request.path.c_str(), request.variable, request.value.c_str(), "", 0);
    accept_statement(statement, "Creating new assignment on DDM Module ({})");
    if (request.apply)
        apply_to_tree(ddm_db, statement);
    return statement;
}

GTN_CONSTRAINT_STMT* assign_on_instance(DDM_INSTANCE* instance, const REQUEST& request) {
    NIVRA_CHECK_TEXT(instance, "Calling NIVRA_DDM_WRAPPER::create_new_assignment for an "
                               "unsupported SNAW underlying type");
    DDM_DB* ddm_db = instance->get_db();
    NIVRA_CHECK(ddm_db);
    GTN_CONSTRAINT_STMT* statement = GTN_ASGN_MANAGER::get().create_instance_assignment(
        ddm_db, nullptr, request.path.c_str(), request.variable, request.value.c_str());
    accept_statement(statement, "Creating new assignment on DDM Instance ({})");
    if (request.apply)
        apply_to_occurrences(*instance, *statement);
    return statement;
}

void assign_on_instance_name(HDB_INSTANCE_NAME* iname, ACF_SECTION_TYPE_ENUM section,
                             const REQUEST& request) {
    NIVRA_CHECK(iname);
    const HDB_INSTANCE_NAME* root = iname->get_namespace()->get_root();
    NIVRA_CHECK(root);
    HDB_SOURCE_COMPONENT* component = root->get_source_component();
    NIVRA_CHECK(component);

    HDB_ASSIGNMENT* asgn = component->create_assignment(
        {section, request.variable, &request.path, iname, &request.value});
    NIVRA_CHECK(asgn != nullptr);
    asgn->set_flag(HDB_ASSIGNMENT::FLAG_IS_GENERATED, nullptr);
    if (request.apply) {
        const HDB_OPTION* generated_option = asgn->create_option(iname);
        NIVRA_CHECK(generated_option != nullptr);
    }
}

} // namespace

void NIVRA_DDM_WRAPPER::modify_existing_string_assignment_with_arguments(
    ACF_VARIABLE_TYPE_ENUM variable, const TEXT_MAP& arguments) {
    DDM_DB* db = database_to_write();
    const auto asgn_info_result = gtn_get_global_asgn_info(db, variable);
    NIVRA_CHECK(asgn_info_result);
    GTN_CONSTRAINT_STMT& statement = nivra_statement_of(*asgn_info_result);

    for (const auto& [name, value] : arguments) {
        if (const auto argument = statement.get_arg(name))
            (*argument)->set_string_value(value);
        else
            statement.add_constraint_arg(DDM_CONSTRAINT_ARG::allocate_string_arg(db, name, value));
    }
}

void NIVRA_DDM_WRAPPER::add_global_string_assignment_with_arguments(ACF_VARIABLE_TYPE_ENUM variable,
                                                                    const std::string& value,
                                                                    const TEXT_MAP& arguments,
                                                                    bool mark, bool apply) {
    DDM_DB* db = database_to_write();
    GTN_CONSTRAINT_STMT* statement = start_global_statement(db, variable);
    statement->add_string_arg(GTN::VALUE_ARG, value);
    for (const auto& [name, text] : arguments)
        statement->add_string_arg(name, text);
    if (mark)
        statement->set_flag(GTN_CONSTRAINT_STMT::FLAG_IS_GENERATED);
    if (apply)
        apply_to_tree(db, statement);
}

void NIVRA_DDM_WRAPPER::add_global_bool_assignment_with_properties(ACF_VARIABLE_TYPE_ENUM variable,
                                                                   bool value,
                                                                   const TEXT_MAP& properties,
                                                                   bool apply) {
    DDM_DB* db = database_to_write();
    GTN_CONSTRAINT_STMT* statement = start_global_statement(db, variable);
    statement->add_bool_arg(GTN::VALUE_ARG, value);
    for (const auto& [name, text] : properties)
        statement->set_property(name, DDM_PROPERTY_VALUE(text));
    if (apply)
        apply_to_tree(db, statement);
}

void NIVRA_DDM_WRAPPER::clear_gtn_asgn_cache() {
    require_ddm_flow();
    GTN_ASGN_MANAGER::get().clear();
}

void NIVRA_DDM_WRAPPER::create_new_assignment(CDB_SNAW::TARGET target,
                                              ACF_SECTION_TYPE_ENUM section,
                                              ACF_VARIABLE_TYPE_ENUM variable, std::string value,
                                              bool apply,
                                              std::vector<GTN_CONSTRAINT_STMT*>* created) {
    const REQUEST request{CDB_SNAW::get_short_hpath(target, HDB_HPATH_PLAIN), variable,
                          std::move(value), apply};
    if (CDB_SNAW::is_ddm()) {
        DDM_MODULE* module = CDB_SNAW::get_ddm_module(target);
        GTN_CONSTRAINT_STMT* statement =
            module ? assign_on_module(module, request)
                   : assign_on_instance(CDB_SNAW::get_ddm_instance(target), request);
        if (created)
            created->push_back(statement);
    } else {
        assign_on_instance_name(CDB_SNAW::get_hdb_name(target), section, request);
    }

    if (msg_vdebug_is_enabled(MSG_D_VERBOSE))
        msg_vdebug_unchecked(VORLAN::fmt_sprintf("Added string assignment on %s", request.path));
}
