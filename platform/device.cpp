/*
 * Answers every question about families by searching one small table from the top, by name or by
 * number.
 */
#include "platform/device.h"

#include "platform/general.h"

namespace {

// A family that is no variant has itself as its base, so one lookup serves both cases.
constexpr struct {
    DEV_FAMILY_ENUM family;
    DEV_FAMILY_ENUM base;
    const char* name;
} FAMILIES[] = {
    {DEV_FAMILY_HERON, DEV_FAMILY_HERON, "Heron"},
    {DEV_FAMILY_HERON_LITE, DEV_FAMILY_HERON, "Heron Lite"},
    {DEV_FAMILY_PLOVER, DEV_FAMILY_PLOVER, "Plover"},
    {DEV_FAMILY_DEFAULT, DEV_FAMILY_DEFAULT, "Default"},
    {DEV_FAMILY_ANY, DEV_FAMILY_ANY, "Any"},
};

} // namespace

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_family_enum_by_string(const std::string& name) const {
    // Only letter case is forgiven: "heron lite" gives DEV_FAMILY_HERON_LITE, "HeronLite" gives
    // DEV_FAMILY_UNKNOWN.
    for (const auto& known : FAMILIES)
        if (gen_stricmp(known.name, name.c_str()) == 0)
            return known.family;
    return DEV_FAMILY_UNKNOWN;
}

DEV_FAMILY_ENUM DEV_FAMILY_MANAGER::get_base_family_enum(DEV_FAMILY_ENUM family) const {
    for (const auto& known : FAMILIES)
        if (known.family == family)
            return known.base;
    // A number without a row, such as DEV_FAMILY_UNKNOWN, comes back unchanged.
    return family;
}

const char* dstr_get_user_string(DEV_FAMILY_ENUM family) {
    for (const auto& known : FAMILIES)
        if (known.family == family)
            return known.name;
    return "Unknown";
}
