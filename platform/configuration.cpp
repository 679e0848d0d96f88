#include "platform/configuration.h"

#include "platform/process_wide.h"

#include <map>

namespace {

struct CONFIGURATION : std::map<std::string, std::string, std::less<>> {};

constexpr std::string_view ON = "on";

const std::string* find_value(std::string_view key) {
    const auto& values = process_wide<CONFIGURATION>();
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

} // namespace

bool cfg_is_on(std::string_view key, bool when_absent) {
    const std::string* value = find_value(key);
    return value ? *value == ON : when_absent;
}

std::string cfg_get_value(std::string_view key) {
    const std::string* value = find_value(key);
    return value ? *value : std::string();
}

void HOST::set_configuration(const std::string& key, const std::string& value) {
    process_wide<CONFIGURATION>()[key] = value;
}

void HOST::set_switch(const std::string& key, bool on) {
    set_configuration(key, std::string(on ? ON : "off"));
}

void HOST::clear_configuration(const std::string& key) {
    process_wide<CONFIGURATION>().erase(key);
}
