#include "platform/identity_assignments.h"

#include "platform/check.h"
#include "platform/data_model_instances.h"
#include "platform/general.h"
#include "platform/identity_statements.h"
#include "platform/process_wide.h"

using ASGN_INFO = GTN_ASGN_CACHE::ASGN_INFO;

namespace {

const std::vector<ASGN_INFO>& infos_of(const std::map<std::string, std::vector<ASGN_INFO>>& lists,
                                       const std::string& name) {
    const auto entry = lists.find(name);
    return entry == lists.end() ? GTN_ASGN_CACHE::m_empty_infos : entry->second;
}

/// What an assignment is made on. Any of it may be null; when all is, the assignment is global.
struct PLACE {
    const char* owner = nullptr;
    const char* source = nullptr;
    const char* target = nullptr;
};

GTN_CONSTRAINT_STMT* create_assignment(DDM_DB* db, PLACE place, ACF_VARIABLE_TYPE_ENUM variable,
                                       const char* value, const std::string& file_name,
                                       unsigned int line) {
    const char* name = acf_get_variable_user_name(variable);
    if (!db || *name == '\0')
        return nullptr;

    const bool is_local = place.owner || place.source || place.target;
    GTN_CONSTRAINT_STMT* statement = GTN_CONSTRAINT_STMT_MANAGER::get().create(
        db, is_local ? GTN::LOCAL_COMMAND : GTN::GLOBAL_COMMAND, file_name, line);
    for (const auto& [argument, text] : {std::pair(GTN::NAME_ARG, name),
                                         {GTN::VALUE_ARG, value},
                                         {GTN::OWNER_ARG, place.owner},
                                         {GTN::SOURCE_ARG, place.source},
                                         {GTN::TARGET_ARG, place.target}})
        if (text)
            statement->add_string_arg(argument, text);
    return statement;
}

} // namespace

const std::vector<ASGN_INFO> GTN_ASGN_CACHE::m_empty_infos;

DDM_CONSTRAINT_ARG* ASGN_INFO::get_cached_arg(CACHED_ARGS_ENUM which) const {
    const char* name = which == CACHED_VALUE ? GTN::VALUE_ARG : GTN::TARGET_ARG;
    return m_statement->get_arg(name).value_or(nullptr);
}

std::string ASGN_INFO::get_string_value() const {
    const GTN_CONSTRAINT_ARG* value = get_cached_arg(CACHED_VALUE);
    return value ? value->get_value_as_string() : "";
}

bool ASGN_INFO::get_bool_value() const {
    return acf_value_to_bool(get_string_value());
}

int ASGN_INFO::get_int_value() const {
    return acf_value_to_int(get_string_value());
}

ACF_ENUM_VALUE_ENUM ASGN_INFO::get_enum_value() const {
    return acf_value_to_enum(m_variable, get_string_value());
}

const std::vector<ASGN_INFO>&
GTN_ASGN_CACHE::CACHED_ASGN_INFOS::get_entity_assignments(const std::string& name) const {
    return infos_of(m_by_entity, name);
}

const std::vector<ASGN_INFO>& GTN_ASGN_CACHE::CACHED_ASGN_INFOS::get_lc_entity_assignments(
    const std::string& lower_case_name) const {
    return infos_of(m_by_lower_case_entity, lower_case_name);
}

const GTN_ASGN_CACHE::CACHED_ASGN_INFOS&
GTN_ASGN_CACHE::get_assignments_for_variable(ACF_VARIABLE_TYPE_ENUM variable) {
    return m_by_variable[variable];
}

void GTN_ASGN_CACHE::add(GTN_CONSTRAINT_STMT* statement) {
    const auto name = statement->get_arg(GTN::NAME_ARG);
    if (!name || statement->get_command() == GTN::PARAMETER_COMMAND)
        return;
    const ACF_VARIABLE_TYPE_ENUM variable =
        acf_user_name_to_variable_type((*name)->get_value_as_string().c_str());
    if (variable == ACF_VARIABLE_NONE)
        return;

    CACHED_ASGN_INFOS& infos = m_by_variable[variable];
    if (const auto owner = statement->get_arg(GTN::OWNER_ARG)) {
        std::string entity = (*owner)->get_value_as_string();
        infos.m_by_entity[entity].emplace_back(statement, variable);
        gen_tolower(entity);
        infos.m_by_lower_case_entity[entity].emplace_back(statement, variable);
    } else if (statement->get_command() == GTN::GLOBAL_COMMAND) {
        infos.m_global.emplace_back(statement, variable);
    }
}

GTN_ASGN_MANAGER& GTN_ASGN_MANAGER::get() {
    return process_wide<GTN_ASGN_MANAGER>();
}

GTN_ASGN_CACHE* GTN_ASGN_MANAGER::get_asgn_cache(DDM_DB* db) {
    PLATFORM_CHECK(db);
    std::shared_ptr<void>& slot = db->m_assignment_cache.data;
    if (!slot || static_cast<GTN_ASGN_CACHE*>(slot.get())->m_generation != m_generation)
        slot = std::make_shared<GTN_ASGN_CACHE>();

    auto* cache = static_cast<GTN_ASGN_CACHE*>(slot.get());
    cache->m_generation = m_generation;
    for (std::size_t& seen = cache->m_statements_seen; seen < db->m_statements.size(); ++seen)
        cache->add(static_cast<GTN_CONSTRAINT_STMT*>(db->m_statements[seen]));
    return cache;
}

GTN_CONSTRAINT_STMT* GTN_ASGN_MANAGER::create_source_assignment(
    DDM_MODULE* module, const char* source, const char* target, ACF_VARIABLE_TYPE_ENUM variable,
    const char* value, const std::string& file_name, unsigned int line) {
    const PLACE place{gtn_get_owner_name(*module).c_str(), source, target};
    GTN_CONSTRAINT_STMT* statement =
        create_assignment(module->get_db(), place, variable, value, file_name, line);
    if (statement)
        statement->set_module(module);
    return statement;
}

GTN_CONSTRAINT_STMT* GTN_ASGN_MANAGER::create_instance_assignment(DDM_DB* db, const char* source,
                                                                  const char* target,
                                                                  ACF_VARIABLE_TYPE_ENUM variable,
                                                                  const char* value) {
    return create_assignment(db, {nullptr, source, target}, variable, value, "", 0);
}

std::vector<ASGN_INFO> gtn_get_global_asgn_infos(DDM_DB* db, ACF_VARIABLE_TYPE_ENUM variable) {
    if (!db)
        return {};
    GTN_ASGN_CACHE* cache = GTN_ASGN_MANAGER::get().get_asgn_cache(db);
    return cache->get_assignments_for_variable(variable).get_global_assignments();
}

boost::optional<ASGN_INFO> gtn_get_global_asgn_info(DDM_DB* db, ACF_VARIABLE_TYPE_ENUM variable) {
    const std::vector<ASGN_INFO> infos = gtn_get_global_asgn_infos(db, variable);
    if (infos.empty())
        return boost::none;
    return infos.back();
}

GTN_CONSTRAINT_STMT* HOST::add_assignment(DDM_DB& db, const std::string& entity,
                                          ACF_VARIABLE_TYPE_ENUM variable, const std::string& value,
                                          const std::string& file_name, unsigned int line) {
    const PLACE place{entity.empty() ? nullptr : entity.c_str()};
    return create_assignment(&db, place, variable, value.c_str(), file_name, line);
}
