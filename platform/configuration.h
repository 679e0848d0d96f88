/// The configuration service: texts and switches by key.
#pragma once

#include "platform/export.h"

#include <string>
#include <string_view>

/// Whether the value of `key` is "on"; `when_absent` for a key that has no value.
PLATFORM_EXPORT bool cfg_is_on(std::string_view key, bool when_absent = false);

/// The value of `key`; empty when it has none.
PLATFORM_EXPORT std::string cfg_get_value(std::string_view key);

namespace HOST {

PLATFORM_EXPORT void set_configuration(const std::string& key, const std::string& value);

/// Gives `key` the value "on" or "off".
PLATFORM_EXPORT void set_switch(const std::string& key, bool on);

/// Makes `key` absent again.
PLATFORM_EXPORT void clear_configuration(const std::string& key);

} // namespace HOST
