#include "nivra_constraint.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// Arithmetic is done in 64 bits, where it cannot overflow, and then cut to the low 32.
int wrap(std::int64_t exact) {
    return static_cast<int>(exact);
}

} // namespace

NIVRA_CONSTRAINT::~NIVRA_CONSTRAINT() = default;

NIVRA_CONSTRAINT_ENUM NIVRA_OPEN_CONSTRAINT::type() const {
    return NIVRA_CT_OPEN;
}

NIVRA_INTEGER_CONSTRAINT::NIVRA_INTEGER_CONSTRAINT(int left, int right, int bits)
    : m_left(left), m_right(right), m_bits(bits) {}

NIVRA_CONSTRAINT_ENUM NIVRA_INTEGER_CONSTRAINT::type() const {
    return NIVRA_CT_INTEGER;
}

NIVRA_LOGIC_CONSTRAINT::NIVRA_LOGIC_CONSTRAINT(int num_states) : m_num_states(num_states) {}

NIVRA_CONSTRAINT_ENUM NIVRA_LOGIC_CONSTRAINT::type() const {
    return NIVRA_CT_LOGIC;
}

NIVRA_ARRAY_CONSTRAINT::NIVRA_ARRAY_CONSTRAINT(int left, int right, bool ascending,
                                               const NIVRA_CONSTRAINT* element, bool packed)
    : m_left(left), m_right(right), m_element(element), m_packed(packed), m_ascending(ascending) {}

NIVRA_ARRAY_CONSTRAINT::~NIVRA_ARRAY_CONSTRAINT() {
    delete m_element;
}

NIVRA_CONSTRAINT_ENUM NIVRA_ARRAY_CONSTRAINT::type() const {
    return NIVRA_CT_ARRAY;
}

int NIVRA_ARRAY_CONSTRAINT::num_unpacked() const {
    if (m_packed)
        return 0;
    return m_element ? m_element->num_unpacked() + 1 : 1;
}

int NIVRA_ARRAY_CONSTRAINT::num_packed() const {
    if (!m_packed)
        return 0;
    return m_element ? m_element->num_packed() + 1 : 1;
}

bool NIVRA_ARRAY_CONSTRAINT::null_range() const {
    const bool against_direction = m_ascending ? m_left > m_right : m_left < m_right;
    return against_direction || (m_element && m_element->null_range());
}

int NIVRA_ARRAY_CONSTRAINT::num_elements() const {
    return null_range() ? 0 : wrap(std::abs(std::int64_t{m_left} - m_right) + 1);
}

int NIVRA_ARRAY_CONSTRAINT::total_bits() const {
    return wrap(std::int64_t{num_elements()} * (m_element ? m_element->total_bits() : 1));
}

int NIVRA_ARRAY_CONSTRAINT::index_at(int i) const {
    const std::int64_t step = m_left < m_right ? 1 : -1;
    return wrap(m_left + i * step);
}

NIVRA_RECORD_CONSTRAINT::NIVRA_RECORD_CONSTRAINT(const std::vector<NIVRA_CONSTRAINT*>& elements,
                                                 const std::vector<std::string>& names, bool packed)
    : m_elements(elements), m_names(names), m_packed(packed) {}

NIVRA_RECORD_CONSTRAINT::~NIVRA_RECORD_CONSTRAINT() {
    for (const NIVRA_CONSTRAINT* field : m_elements)
        delete field;
}

NIVRA_CONSTRAINT_ENUM NIVRA_RECORD_CONSTRAINT::type() const {
    return NIVRA_CT_RECORD;
}

int NIVRA_RECORD_CONSTRAINT::left() const {
    return m_packed ? wrap(std::int64_t{total_bits()} - 1) : 0;
}

int NIVRA_RECORD_CONSTRAINT::total_bits() const {
    std::int64_t bits = 0;
    for (const NIVRA_CONSTRAINT* field : m_elements)
        if (field)
            bits += field->total_bits();
    return wrap(bits);
}

NIVRA_ENUM_CONSTRAINT::NIVRA_ENUM_CONSTRAINT(const std::vector<std::string>& enums,
                                             const std::vector<std::string>& encodings, int bits,
                                             bool onehot)
    : m_enums(enums), m_encodings(encodings), m_bits(bits), m_onehot(onehot) {}

NIVRA_CONSTRAINT_ENUM NIVRA_ENUM_CONSTRAINT::type() const {
    return NIVRA_CT_ENUM;
}
