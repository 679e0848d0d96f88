/// What the source files of NIVRA_ELAB_INFO_CORE share.
#pragma once

#include "nivra_elaborate_info.h"
#include "platform/message.h"

#include <string>

/// Where every context builds names and literals. Empty between uses.
extern std::string nivra_temp_buffer;

/// Interns the text of nivra_temp_buffer, and empties that.
const char* nivra_intern_temp_buffer(NIVRA_STRING_TABLE* table);

/// A new copy for an assignment record; null for null and for what is not a text location.
MSG_TEXT_LOCATION_SCHEMA* nivra_copy_location(MSG_LOCATION_SCHEMA* location);

/// Whether netlist cloning is on, as the configuration said when this was first asked.
bool sutil_may_clone_nets();
