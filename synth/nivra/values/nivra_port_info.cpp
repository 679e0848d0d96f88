#include "nivra_port_info.h"

#include "nivra_check.h"
#include "platform/general.h"

#include <algorithm>

namespace {

bool is_named(const NIVRA_PORT* port) {
    return port && port->named();
}

} // namespace

NIVRA_OBJECT::NIVRA_OBJECT(const std::string& name, NIVRA_CONSTRAINT* constraint,
                           NIVRA_VALUE* value)
    : m_name(name), m_constraint(constraint), m_value(value) {}

NIVRA_OBJECT::~NIVRA_OBJECT() {
    delete m_constraint;
    delete m_value;
}

const char* nivra_user_string(NIVRA_PORT_ENUM mode) {
    switch (mode) {
    case NIVRA_PORT_UNKNOWN:
        return "Unknown";
    case NIVRA_PORT_INPUT:
        return "Input";
    case NIVRA_PORT_OUTPUT:
        return "Output";
    case NIVRA_PORT_BIDIR:
        return "Bidir";
    case NIVRA_PORT_INTERFACE:
        return "Interface";
    }
    return nullptr;
}

NIVRA_PORT::NIVRA_PORT(const std::string& name, NIVRA_PORT_ENUM mode, NIVRA_CONSTRAINT* constraint,
                       bool ordered, NIVRA_VALUE* value)
    : NIVRA_OBJECT(name, constraint, value), m_mode(mode), m_ordered(ordered) {}

NIVRA_PORT::~NIVRA_PORT() = default;

bool NIVRA_PORT::operator<(const NIVRA_PORT& other_port) const {
    NIVRA_CHECK(named() && other_port.named());
    return gen_strcmp(name().c_str(), other_port.name().c_str()) < 0;
}

NIVRA_PORT_LIST::NIVRA_PORT_LIST(bool prototyped, bool case_sensitive)
    : m_prototyped(prototyped), m_case_sensitive(case_sensitive) {}

NIVRA_PORT_LIST::~NIVRA_PORT_LIST() {
    for (const NIVRA_PORT* port : m_port_vector)
        delete port;
}

void NIVRA_PORT_LIST::add_port(NIVRA_PORT* port) {
    m_port_vector.push_back(port);
    (is_named(port) ? m_some_ports_named : m_some_ports_ordered) = true;
    m_ports_sorted_by_name = false;
}

NIVRA_PORT* NIVRA_PORT_LIST::get_port_by_name(const char* name, bool case_sensitive) const {
    if (!m_some_ports_named)
        return nullptr;

    const auto compare = m_case_sensitive && case_sensitive ? gen_strcmp : gen_stricmp;
    for (NIVRA_PORT* port : m_port_vector)
        if (port && compare(port->name().c_str(), name) == 0)
            return port;
    return nullptr;
}

bool NIVRA_PORT_LIST::sort_ports_by_name() {
    // The flags of a list read from a damaged image may not match its ports.
    if (!only_named_association() ||
        !std::all_of(m_port_vector.begin(), m_port_vector.end(), is_named))
        return false;

    std::stable_sort(m_port_vector.begin(), m_port_vector.end(),
                     [](const NIVRA_PORT* a, const NIVRA_PORT* b) { return *a < *b; });
    m_ports_sorted_by_name = true;
    return true;
}
