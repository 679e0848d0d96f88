#include "platform/catalogue.h"

#include "platform/general.h"
#include "platform/process_wide.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>

using HOST::SETTING;

namespace {

struct NAME_LESS {
    using is_transparent = void;

    static const char* text(const char* name) { return name; }
    static const char* text(const std::string& name) { return name.c_str(); }

    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return gen_stricmp(text(a), text(b)) < 0;
    }
};

struct CATALOGUE {
    CATALOGUE() {
        const std::vector<std::string> on_off = {"ON", "OFF"};
        add({"KEEP_NODE",
             ACF_KEEP_NODE,
             SETTING::LISTED,
             {ACF_TARGET_ENTITY},
             on_off,
             {{"YES", "ON"}, {"NO", "OFF"}}});
        add({"LOAD_LIMIT", ACF_LOAD_LIMIT, SETTING::INTEGER, {ACF_TARGET_ENTITY}});
        add({"PACK_STYLE",
             ACF_PACK_STYLE,
             SETTING::LISTED,
             {ACF_TARGET_ENTITY},
             {"DENSE", "SPARSE", "BALANCED"},
             {{"TIGHT", "DENSE"}}});
        add({"REGION_LABEL",
             ACF_REGION_LABEL,
             SETTING::ANY_TEXT,
             {ACF_TARGET_ENTITY, ACF_TARGET_SECTION}});
        add({"BUILD_EFFORT", ACF_BUILD_EFFORT, SETTING::LISTED, {}, {"LOW", "HIGH"}});
        add({"UNCHECKED_NOTE", ACF_UNCHECKED_NOTE, SETTING::LISTED});
        add({"TARGET_FAMILY", ACF_TARGET_FAMILY});
        add({"TARGET_DEVICE", ACF_TARGET_DEVICE});
        add({"ENTITY_OVERRIDE", ACF_ENTITY_OVERRIDE, SETTING::LISTED, {}, on_off});

        add({"GENERIC_PARAMETER", ACF_PARAMETER_GENERIC});
        std::uint32_t number = ACF_PARAMETER_UNSIGNED_DEC;
        for (const std::string type :
             {"UNSIGNED_DEC", "SIGNED_DEC", "TEXT", "UNSIGNED_HEX", "SIGNED_HEX", "UNSIGNED_BIN",
              "SIGNED_BIN", "UNSIGNED_OCT", "SIGNED_OCT", "VERBATIM_1", "VERBATIM_2",
              "UNSIGNED_REAL", "UNSIZED_BIT", "SIGNED_REAL", "E_LITERAL", "VERBATIM_3", "P_LITERAL",
              "UNKNOWN"})
            add({type + "_PARAMETER", ACF_VARIABLE_TYPE_ENUM{number++}});
    }

    bool add(SETTING setting) {
        const ACF_VARIABLE_TYPE_ENUM variable = setting.variable;
        if (variable == ACF_VARIABLE_NONE || settings.count(variable) != 0 ||
            !numbers.emplace(setting.name, variable).second)
            return false;
        settings.emplace(variable, std::move(setting));
        return true;
    }

    std::map<ACF_VARIABLE_TYPE_ENUM, SETTING> settings;
    std::map<std::string, ACF_VARIABLE_TYPE_ENUM, NAME_LESS> numbers;
    std::set<std::string, NAME_LESS> obsolete_names = {"LEGACY_PACKING"};
};

const SETTING* find_setting(ACF_VARIABLE_TYPE_ENUM variable) {
    const auto& settings = process_wide<CATALOGUE>().settings;
    const auto entry = settings.find(variable);
    return entry == settings.end() ? nullptr : &entry->second;
}

ACF_ENUM_VALUE_ENUM find_listed_value(const SETTING& setting, const char* value) {
    for (std::uint32_t i = 0; i < setting.listed_values.size(); ++i)
        if (gen_stricmp(setting.listed_values[i].c_str(), value) == 0)
            return ACF_ENUM_VALUE_ENUM{i + 1};
    return ACF_ENUM_VALUE_NONE;
}

std::optional<int> parse_int(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace

ACF_VARIABLE_TYPE_ENUM acf_user_name_to_variable_type(const char* name) {
    const auto& numbers = process_wide<CATALOGUE>().numbers;
    const auto entry = numbers.find(name);
    return entry == numbers.end() ? ACF_VARIABLE_NONE : entry->second;
}

const char* acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM variable) {
    const SETTING* setting = find_setting(variable);
    return setting ? setting->name.c_str() : "";
}

bool acf_is_obsolete_assignment_name(const char* name) {
    return process_wide<CATALOGUE>().obsolete_names.count(name) != 0;
}

bool acf_is_legal_value(ACF_VARIABLE_TYPE_ENUM variable, const char* value) {
    const SETTING* setting = find_setting(variable);
    if (!setting)
        return false;
    if (setting->kind == SETTING::LISTED)
        return find_listed_value(*setting, value) != ACF_ENUM_VALUE_NONE;
    return setting->kind == SETTING::ANY_TEXT || parse_int(value).has_value();
}

const char* acf_convert_old_value_to_new(ACF_VARIABLE_TYPE_ENUM variable, const char* value,
                                         DEV_FAMILY_ENUM /*family*/) {
    if (const SETTING* setting = find_setting(variable))
        for (const auto& [old_form, new_form] : setting->old_forms)
            if (gen_stricmp(old_form.c_str(), value) == 0)
                return new_form.c_str();
    return nullptr;
}

bool acf_test_file_category_target_type(ACF_VARIABLE_TYPE_ENUM variable,
                                        ACF_TARGET_CATEGORY category, bool, bool) {
    const SETTING* setting = find_setting(variable);
    return setting && std::count(setting->targets.begin(), setting->targets.end(), category) != 0;
}

bool acf_value_to_bool(const std::string& value) {
    return gen_stricmp(value.c_str(), "ON") == 0;
}

int acf_value_to_int(const std::string& value) {
    return parse_int(value).value_or(0);
}

ACF_ENUM_VALUE_ENUM acf_value_to_enum(ACF_VARIABLE_TYPE_ENUM variable, const std::string& value) {
    const SETTING* setting = find_setting(variable);
    return setting ? find_listed_value(*setting, value.c_str()) : ACF_ENUM_VALUE_NONE;
}

bool HOST::add_setting(SETTING setting) {
    return process_wide<CATALOGUE>().add(std::move(setting));
}

void HOST::add_obsolete_name(std::string name) {
    process_wide<CATALOGUE>().obsolete_names.insert(std::move(name));
}
