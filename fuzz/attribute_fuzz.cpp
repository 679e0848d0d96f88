// Any text gives records and numbered messages, and nothing else.

#include "nivra_string_table.h"
#include "platform/configuration.h"
#include "platform/message.h"
#include "synth/nivra/pragma/nivra_pragma_parser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NIVRA_STRING_TABLE table;
    const std::string text(data, data + size);
    for (const bool hex : {false, true}) {
        HOST::set_switch("nivra_enable_hex_pragmas", hex);
        HOST::MESSAGE_COLLECTOR collector;
        MSG_TEXT_LOCATION_SCHEMA location("top.design", 1, 1);
        std::list<NIVRA_ASGN_TYPE> records;
        nivra_parse_attribute(text.c_str(), &table, &records, &location);
        if (records.empty() && collector.take_messages().empty())
            std::abort();
    }
    return 0;
}
