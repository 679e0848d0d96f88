/// Records and messages as short texts, for the tables of the attribute tests.
#pragma once

#include "nivra_asgn_type.h"
#include "platform/message.h"

#include <list>
#include <string>

/// "NAME=value from:a to:b section:c", with "; " between records.
inline std::string describe(const std::list<NIVRA_ASGN_TYPE>& records) {
    const auto option = [](const char* label, const char* value) {
        return value ? label + std::string(value) : "";
    };
    std::string text;
    for (const NIVRA_ASGN_TYPE& record : records) {
        text += text.empty() ? "" : "; ";
        text += acf_get_variable_user_name(record.variable_type) + option("=", record.value) +
                option(" from:", record.source) + option(" to:", record.target) +
                option(" section:", record.section);
    }
    return text;
}

/// The ids of the messages since the last call, with a blank between them.
inline std::string take_ids(HOST::MESSAGE_COLLECTOR& collector) {
    std::string ids;
    for (const MSG_RECORD& message : collector.take_messages())
        ids += (ids.empty() ? "" : " ") + std::to_string(message.id);
    return ids;
}
