#include "platform/parameters.h"

#include "platform/data_model_instances.h"
#include "platform/hierarchy_db.h"
#include "platform/identity_statements.h"

#include <string_view>

namespace {

constexpr struct {
    std::string_view opening;
    ACF_VARIABLE_TYPE_ENUM type;
    ACF_VARIABLE_TYPE_ENUM type_with_sign = type;
} LITERALS[] = {
    {"B\"", ACF_PARAMETER_UNSIGNED_BIN},
    {"SB\"", ACF_PARAMETER_SIGNED_BIN},
    {"O\"", ACF_PARAMETER_UNSIGNED_OCT},
    {"SO\"", ACF_PARAMETER_SIGNED_OCT},
    {"H\"", ACF_PARAMETER_UNSIGNED_HEX},
    {"SH\"", ACF_PARAMETER_SIGNED_HEX},
    {"D\"", ACF_PARAMETER_UNSIGNED_DEC, ACF_PARAMETER_SIGNED_DEC},
    {"F\"", ACF_PARAMETER_UNSIGNED_REAL, ACF_PARAMETER_SIGNED_REAL},
    {"E\"", ACF_PARAMETER_E_LITERAL},
    {"P\"", ACF_PARAMETER_P_LITERAL},
};

bool starts_with_sign(const std::string& text) {
    return text[0] == '+' || text[0] == '-';
}

HDB_OPTION* find_parameter(HDB_OPTION_TARGET& target, const char* name) {
    std::list<HDB_OPTION>& options = target.get_options();
    for (auto option = options.rbegin(); option != options.rend(); ++option)
        if (option->get_assignment()->get_fields().name == name)
            return &*option;
    return nullptr;
}

boost::optional<std::string> read(const DDM_PARAMETER& parameter, ACF_VARIABLE_TYPE_ENUM& type,
                                  std::string* found_name) {
    type = parameter.type;
    if (found_name)
        *found_name = parameter.name;
    if (!parameter.value)
        return boost::none;
    return *parameter.value;
}

} // namespace

HDB_OPTION* HDB_PARAMETER::get_option(HDB_INSTANCE_NAME* iname, const char* name,
                                      SEARCH_MODE mode) {
    // The options of settings have an empty name.
    if (!iname || !name || *name == '\0')
        return nullptr;
    for (HDB_INSTANCE_NAME* place = iname; place;
         place = mode == SEARCH_INHERITED ? place->get_parent() : nullptr)
        if (HDB_OPTION* option = find_parameter(*place, name))
            return option;
    return mode == SEARCH_OWN ? nullptr : find_parameter(*iname->get_namespace(), name);
}

ACF_VARIABLE_TYPE_ENUM HDB_PARAMETER::get_parsed_value_and_type(const std::string& text,
                                                                std::string* value) {
    for (const auto& [opening, type, type_with_sign] : LITERALS) {
        const std::size_t start = opening.size();
        if (text.size() > start && text.compare(0, start, opening) == 0 && text.back() == '"') {
            *value = text.substr(start, text.size() - start - 1);
            return starts_with_sign(*value) ? type_with_sign : type;
        }
    }

    *value = text;
    const bool has_sign = starts_with_sign(text);
    const std::string_view digits = std::string_view(text).substr(has_sign ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        return ACF_PARAMETER_TEXT;
    return has_sign ? ACF_PARAMETER_SIGNED_DEC : ACF_PARAMETER_UNSIGNED_DEC;
}

HDB_COMPONENT_SCHEMA::~HDB_COMPONENT_SCHEMA() = default;

void HDB_COMPONENT_SCHEMA::create_parameter(const std::string& name, const std::string& value,
                                            MSG_LOCATION_SCHEMA*, ACF_VARIABLE_TYPE_ENUM type,
                                            bool flag1, bool flag2) {
    m_parameters.push_back({name, value, type, flag1, flag2});
}

boost::optional<GTN_ASGN_CACHE::ASGN_INFO>
gtn_get_global_parameter_asgn_info(DDM_DB* db, const std::string& name) {
    for (std::size_t count = db ? db->m_statements.size() : 0; count > 0; --count) {
        auto* statement = static_cast<GTN_CONSTRAINT_STMT*>(db->m_statements[count - 1]);
        if (statement->get_command() != GTN::PARAMETER_COMMAND)
            continue;
        const auto its_name = statement->get_arg(GTN::NAME_ARG);
        if (its_name && (*its_name)->get_value_as_string() == name)
            return GTN_ASGN_CACHE::ASGN_INFO(statement, ACF_PARAMETER_UNKNOWN);
    }
    return boost::none;
}

boost::optional<std::string> gtn_get_rtl_parameter(const DDM_MODULE* module,
                                                   const std::string& name,
                                                   ACF_VARIABLE_TYPE_ENUM& type, bool,
                                                   std::string* found_name) {
    for (const DDM_PARAMETER& parameter : module->m_named_parameters)
        if (parameter.name == name)
            return read(parameter, type, found_name);
    return boost::none;
}

boost::optional<std::string> gtn_get_ordered_parameter(const DDM_MODULE* module, int position,
                                                       ACF_VARIABLE_TYPE_ENUM& type, bool,
                                                       std::string* found_name) {
    const std::vector<DDM_PARAMETER>& parameters = module->m_ordered_parameters;
    if (position < 0 || static_cast<std::size_t>(position) >= parameters.size())
        return boost::none;
    return read(parameters[position], type, found_name);
}

HDB_ASSIGNMENT* HOST::add_parameter(HDB_NAMESPACE& ns, const PARAMETER_ASSIGNMENT& parameter) {
    return ns.assign({parameter.type, parameter.value, parameter.origin, "", parameter.name});
}

HDB_ASSIGNMENT* HOST::add_parameter(HDB_INSTANCE_NAME& iname, const PARAMETER_ASSIGNMENT& parameter,
                                    const char* target) {
    HDB_ASSIGNMENT* assignment = iname.get_namespace()->add_assignment(
        {parameter.type, parameter.value, parameter.origin,
         target ? target : iname.get_short_hpath(HDB_HPATH_PLAIN), parameter.name});
    iname.get_options().emplace_back(*assignment);
    return assignment;
}

GTN_CONSTRAINT_STMT* HOST::add_parameter(DDM_DB& db, const std::string& name,
                                         const std::string& value, const std::string& file_name,
                                         unsigned int line) {
    GTN_CONSTRAINT_STMT* statement =
        GTN_CONSTRAINT_STMT_MANAGER::get().create(&db, GTN::PARAMETER_COMMAND, file_name, line);
    statement->add_string_arg(GTN::NAME_ARG, name);
    statement->add_string_arg(GTN::VALUE_ARG, value);
    return statement;
}
