#include "platform/identity_statements.h"

#include "platform/data_model_instances.h"
#include "platform/process_wide.h"

namespace {

bool reaches(const GTN_CONSTRAINT_STMT& statement, const DDM_INSTANCE& instance) {
    const DDM_MODULE& module = *instance.get_module();
    if (statement.get_module())
        return statement.get_module() == &module;

    const auto admits = [&](const char* argument, const std::string& name) {
        const auto given = statement.get_arg(argument);
        return !given || (*given)->get_value_as_string() == name;
    };
    const bool has_owner = statement.get_arg(GTN::OWNER_ARG).has_value();
    return admits(GTN::OWNER_ARG, gtn_get_owner_name(module)) &&
           admits(GTN::TARGET_ARG, has_owner ? module.get_name() : instance.get_name());
}

} // namespace

GTN_CONSTRAINT_STMT::GTN_CONSTRAINT_STMT(DDM_DB* db, std::string command, std::string file_name,
                                         unsigned int line)
    : DDM_CONSTRAINT_STMT(db, std::move(command), std::move(file_name), line) {}

boost::optional<GTN_CONSTRAINT_ARG*> GTN_CONSTRAINT_STMT::get_arg(std::string_view name) const {
    for (GTN_CONSTRAINT_ARG* argument : get_arguments())
        if (argument->get_name() == name)
            return argument;
    return boost::none;
}

std::string GTN_CONSTRAINT_STMT::to_string() const {
    ++get_db()->m_texts_built;
    std::string text = get_command();
    for (const GTN_CONSTRAINT_ARG* argument : get_arguments())
        text += ' ' + argument->get_name() + ' ' + argument->get_value_as_string();
    return text;
}

GTN_CONSTRAINT_STMT_MANAGER& GTN_CONSTRAINT_STMT_MANAGER::get() {
    return process_wide<GTN_CONSTRAINT_STMT_MANAGER>();
}

GTN_CONSTRAINT_STMT* GTN_CONSTRAINT_STMT_MANAGER::create(DDM_DB* db, const std::string& command,
                                                         const std::string& file_name,
                                                         unsigned int line) {
    return db ? db->m_statements.add<GTN_CONSTRAINT_STMT>(db, command, file_name, line) : nullptr;
}

const std::string& gtn_get_owner_name(const DDM_MODULE& module) {
    return module.get_entity() ? module.get_entity()->get_name() : module.get_name();
}

void gtn_apply_constraint_stmts_on_hierarchy_tree(DDM_DB& db,
                                                  gsl::span<GTN_CONSTRAINT_STMT*> statements) {
    for (GTN_CONSTRAINT_STMT* statement : statements)
        for (const auto& unfolded : db.m_unfolded_instances)
            if (reaches(*statement, *unfolded->get_instance()))
                GTN::UTILS::do_apply_constraint_stmt(*unfolded, *statement,
                                                     DDM_CONSTRAINT_MATCH_TYPE::TARGET);
}

DDM_CONSTRAINT_MATCH GTN::UTILS::do_apply_constraint_stmt(DDM_UNFOLDED_INSTANCE& instance,
                                                          GTN_CONSTRAINT_STMT& statement,
                                                          DDM_CONSTRAINT_MATCH_TYPE type) {
    if (type == DDM_CONSTRAINT_MATCH_TYPE::TARGET)
        instance.m_applied.push_back(&statement);
    return {type};
}
