/// The library's numbered messages, all about `vorlan_attribute` texts. Their ids are registered
/// with the message service from load to unload.
///
/// Each constructor returns a new message that the caller owns. Building one does not post it.
#pragma once

#include "platform/message.h"

#include <string>

namespace MSG_NIVRA {

namespace E {

MSG_E* INVALID_ATTR_NAME(const std::string& name);
MSG_E* INVALID_ATTR_VALUE(const std::string& value, const std::string& name);
MSG_E* INVALID_ATTR_SECTION(const std::string& section, const std::string& name);
MSG_E* PARSING_ERROR(const std::string& text, int line);
MSG_E* FULLY_SPECIFIED(const std::string& source, const std::string& destination);
MSG_E* INCOMPLETE_PT2PT();
MSG_E* MULTI_ASGN_SOURCE(const std::string& value);
MSG_E* MULTI_ASGN_TARGET(const std::string& value);
MSG_E* MULTI_ASGN_SECTION(const std::string& value);
MSG_E* BAD_ATTR_VALUE(const std::string& value);
MSG_E* INVALID_ENTITY_ASGN(const std::string& name);
MSG_E* BAD_VORLAN_ATTRIBUTE(const std::string& text);
MSG_E* BAD_INST_VORLAN_ATTRIBUTE(const std::string& text, const std::string& instance);

} // namespace E

namespace W {

/// A null warning, which shows nothing when posted, while the id is suppressed.
MSG_W* OBSOLETE_ATTR_NAME(const std::string& name);

} // namespace W

/// A printf-style debug message, at MSG_D_NORMAL unless a level is given.
MSG_D* DEBUG_MSG(MSG_D_LEVEL level, const char* format, ...) PLATFORM_PRINTF(2, 3);
MSG_D* DEBUG_MSG(const char* format, ...) PLATFORM_PRINTF(1, 2);

} // namespace MSG_NIVRA

/// Posts `message` and deletes it. A `location` that is not null is added first, with the `text`
/// concerned; the caller keeps the location.
void nivra_post_message(MSG_POST* message, MSG_LOCATION_SCHEMA* location, const char* text = "");
