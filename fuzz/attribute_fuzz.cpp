// Any attribute text, on an entity or an instance, gives records and numbered messages.

#include "nivra_elab_info_core.h"
#include "nivra_string_table.h"
#include "platform/configuration.h"
#include "platform/message.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Unlike assert, this also works in builds that define NDEBUG, and the fuzzer records the abort as
// a crash.
void require(bool condition) {
    if (!condition)
        std::abort();
}

MSG_LOCATION_SCHEMA* new_location() {
    return new MSG_TEXT_LOCATION_SCHEMA("top.design", 1, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, as the table is too large for the stack; it is also built just once.
    static NIVRA_STRING_TABLE table;
    // The copy adds the terminator that c_str() needs. A zero byte within the input ends the text
    // early.
    const std::string text(data, data + size);
    NIVRA_ELAB_INFO_CORE context;
    context.initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &table, nullptr,
                       nullptr, nullptr);

    // The switch is global, so each round sets it explicitly and no input inherits it from the one
    // before.
    for (const bool hex : {false, true}) {
        HOST::set_switch("nivra_enable_hex_pragmas", hex);
        HOST::MESSAGE_COLLECTOR collector;

        std::list<NIVRA_ASGN_TYPE> records;
        const bool ok =
            context.register_instance_internal_option("u1", text.c_str(), new_location(), &records);
        // Success with at least one record is enough; a refusal, or success without records, must
        // have left a message.
        require((ok && !records.empty()) || !collector.take_messages().empty());
        for (const NIVRA_ASGN_TYPE& record : records) {
            require(record.target && record.value && record.location);
            delete record.location;
        }

        // These records stay in the context, which must free them.
        context.register_entity_internal_option(text.c_str(), new_location(), nullptr);
    }
    return 0;
}
