#include "nivra_value.h"

NIVRA_VALUE::~NIVRA_VALUE() = default;

NIVRA_AGGREGATE_VALUE::NIVRA_AGGREGATE_VALUE(std::vector<NIVRA_VALUE*>& values)
    : m_values(values) {}

// By delegating, it has the destructor free the earlier clones if a later one throws.
NIVRA_AGGREGATE_VALUE::NIVRA_AGGREGATE_VALUE(const NIVRA_AGGREGATE_VALUE& other)
    : NIVRA_AGGREGATE_VALUE() {
    set_flags(other.flags());
    m_values.reserve(other.m_values.size());
    for (const NIVRA_VALUE* entry : other.m_values)
        m_values.push_back(entry ? entry->clone() : nullptr);
}

NIVRA_AGGREGATE_VALUE::~NIVRA_AGGREGATE_VALUE() {
    for (const NIVRA_VALUE* entry : m_values)
        delete entry;
}

NIVRA_VALUE* NIVRA_AGGREGATE_VALUE::clone() const {
    return new NIVRA_AGGREGATE_VALUE(*this);
}

std::uint64_t NIVRA_AGGREGATE_VALUE::total_bits() const {
    std::uint64_t bits = 0;
    for (const NIVRA_VALUE* entry : m_values)
        if (entry)
            bits += entry->total_bits();
    return bits;
}

void NIVRA_AGGREGATE_VALUE::accept(NIVRA_VALUE_VISITOR& visitor) {
    visitor.visit(*this);
}

void NIVRA_AGGREGATE_VALUE::accept(NIVRA_VALUE_VISITOR& visitor) const {
    visitor.visit(*this);
}

NIVRA_VALUE* NIVRA_SGATE_VALUE::clone() const {
    return new NIVRA_SGATE_VALUE(*this);
}

void NIVRA_SGATE_VALUE::accept(NIVRA_VALUE_VISITOR& visitor) {
    visitor.visit(*this);
}

void NIVRA_SGATE_VALUE::accept(NIVRA_VALUE_VISITOR& visitor) const {
    visitor.visit(*this);
}
