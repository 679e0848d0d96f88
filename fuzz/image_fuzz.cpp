// Reads arbitrary bytes as an image. Whatever is accepted must write back as the same bytes, and
// must be safe to use.

#include "nivra_port_info.h"
#include "platform/message.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

// The results don't matter: the calls are there to bring out crashes and sanitizer reports.
void use(const NIVRA_CONSTRAINT& constraint) {
    constraint.total_bits();
    constraint.num_packed();
    constraint.num_unpacked();
    constraint.index_at(constraint.left());
}

void use(NIVRA_VALUE& value, const NIVRA_CONSTRAINT* constraint = nullptr) {
    // The clone belongs to the temporary pointer, which frees it at the end of the condition.
    if (std::unique_ptr<NIVRA_VALUE>(value.clone())->total_bits() != value.total_bits())
        std::abort();

    NIVRA_MOVE_COMMON_VALUE_FLAGS move;
    NIVRA_VALUE_OP_VISITOR visitor("value", constraint);
    visitor.ops() = {&move};
    try {
        visitor.visit(value);
    } catch (const std::out_of_range&) {
        // A record may have fewer names than fields.
    }
}

void use(NIVRA_PORT_LIST& ports) {
    ports.sort_ports_by_name();
    ports.get_port_by_name("clock", false);
    for (unsigned int i = 0; i < ports.num_ports(); ++i) {
        const NIVRA_PORT* const port = ports.port_at(i);
        // An accepted list may have empty places, and a port may lack a constraint or a value.
        if (port && port->constraint())
            use(*port->constraint());
        if (port && port->value())
            use(*port->value(), port->constraint());
    }
}

template <class CLASS>
bool read_as(std::string_view image) {
    // Declared outside the `try` so that only a failure to read counts as a refusal; an
    // IMAGE_ERROR from the later steps would escape.
    std::unique_ptr<CLASS> object;
    try {
        object = HOST::read_image<CLASS>(image);
    } catch (const HOST::IMAGE_ERROR&) {
        return false;
    }
    // This must come before `use`, which sorts a port list and could so change the bytes written.
    if (HOST::write_image(*object) != image)
        std::abort();
    use(*object);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Keeps messages off the standard error stream while the input is tried.
    const HOST::MESSAGE_COLLECTOR quiet;
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    // The types are tried in turn, and the first to accept the image ends the search.
    if (!read_as<NIVRA_PORT_LIST>(image) && !read_as<NIVRA_VALUE>(image))
        read_as<NIVRA_CONSTRAINT>(image);
    return 0;
}
