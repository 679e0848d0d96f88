/// For the platform's own source files: how a service reports that it was misused.
#pragma once

#include "platform/message.h"

/// Unless `condition` holds, reports it as it is spelled. The report does not return.
#define PLATFORM_CHECK(condition)                                                                  \
    ((condition) ? void() : MSG_INTERNAL_ERROR::report(#condition, "PLATFORM", __FILE__, __LINE__))
