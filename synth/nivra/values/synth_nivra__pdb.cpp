// The stored form of values, constraints and ports. Stored databases rely on every class
// identifier, field name and line number here, and on the order and kinds of the transfers. The
// line numbers belong to that format: they do not follow edits to this file.

#include "nivra_check.h"
#include "nivra_constraint.h"
#include "nivra_port_info.h"
#include "nivra_value.h"
#include "platform/memory.h"
#include "platform/persistence_serializer.h"

namespace {

using ANY_SEGMENT = PDB_SEGMENT_TEMPLATE<PDB_ANY_SEG_BASE>;
using HDB_SEGMENT = PDB_SEGMENT_TEMPLATE<PDB_HDB_SEG_BASE>;

const MEM_INITIALIZER memory_tag(NIVRA_MODULE_TAG);

} // namespace

#define REGISTER_CLASS(CLASS, BASE, class_id, line)                                                \
    decltype(CLASS::s_thunk) CLASS::s_thunk(BASE::pdb_thunk(), class_id, NIVRA_MODULE_TAG,         \
                                            __FILE__, line)

REGISTER_CLASS(NIVRA_VALUE, NIVRA_VALUE, 0x25B8F75F, 19);
REGISTER_CLASS(NIVRA_AGGREGATE_VALUE, NIVRA_VALUE, 0x68232006, 32);
REGISTER_CLASS(NIVRA_SGATE_VALUE, NIVRA_VALUE, 0x116BD4FA, 46);
REGISTER_CLASS(NIVRA_PORT_LIST, NIVRA_PORT_LIST, 0x632ED365, 63);
REGISTER_CLASS(NIVRA_OBJECT, NIVRA_OBJECT, 0xB3604E3E, 77);
REGISTER_CLASS(NIVRA_PORT, NIVRA_OBJECT, 0x46767F06, 91);
REGISTER_CLASS(NIVRA_CONSTRAINT, NIVRA_CONSTRAINT, 0xA66623A2, 103);
REGISTER_CLASS(NIVRA_OPEN_CONSTRAINT, NIVRA_CONSTRAINT, 0x22F42C0A, 113);
REGISTER_CLASS(NIVRA_INTEGER_CONSTRAINT, NIVRA_CONSTRAINT, 0x17A713D1, 128);
REGISTER_CLASS(NIVRA_LOGIC_CONSTRAINT, NIVRA_CONSTRAINT, 0x3375D9A1, 141);
REGISTER_CLASS(NIVRA_ARRAY_CONSTRAINT, NIVRA_CONSTRAINT, 0x7A2B1ED6, 158);
REGISTER_CLASS(NIVRA_RECORD_CONSTRAINT, NIVRA_CONSTRAINT, 0x47622AA9, 173);
REGISTER_CLASS(NIVRA_ENUM_CONSTRAINT, NIVRA_CONSTRAINT, 0x25BCB40F, 189);

void NIVRA_VALUE::operator<<(ANY_SEGMENT& segment) {
    // The word is stored as signed, and an int may alias its unsigned twin.
    PDB_BRACKET(segment, *this).field("m_flags", 14, reinterpret_cast<int&>(m_flags)).close();
}

void NIVRA_AGGREGATE_VALUE::operator<<(ANY_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_VALUE>("NIVRA_VALUE", 26)
        .field("m_values", 27, m_values)
        .close();
}

void NIVRA_SGATE_VALUE::operator<<(ANY_SEGMENT& segment) {
    PDB_BRACKET(segment, *this).base<NIVRA_VALUE>("NIVRA_VALUE", 39).close();
}

void NIVRA_PORT_LIST::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .field("m_port_vector", 53, m_port_vector)
        .field("m_prototyped", 54, m_prototyped)
        .field("m_some_ports_ordered", 55, m_some_ports_ordered)
        .field("m_some_ports_named", 56, m_some_ports_named)
        .field("m_ports_sorted_by_name", 57, m_ports_sorted_by_name)
        .field("m_case_sensitive", 58, m_case_sensitive)
        .close();
}

void NIVRA_OBJECT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .field("m_name", 70, m_name)
        .field("m_constraint", 71, m_constraint)
        .field("m_value", 72, m_value)
        .close();
}

void NIVRA_PORT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_OBJECT>("NIVRA_OBJECT", 84)
        .field("m_mode", 85, m_mode)
        .field("m_ordered", 86, m_ordered)
        .close();
}

void NIVRA_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this).field("m_is_signed", 98, m_is_signed).close();
}

void NIVRA_OPEN_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    // Unlike every other class, this one is stored without a bracket of its own.
    pdb_name_field(segment, "NIVRA_CONSTRAINT", 109);
    NIVRA_CONSTRAINT::operator<<(segment);
}

void NIVRA_INTEGER_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_CONSTRAINT>("NIVRA_CONSTRAINT", 120)
        .field("m_left", 121, m_left)
        .field("m_right", 122, m_right)
        .field("m_bits", 123, m_bits)
        .close();
}

void NIVRA_LOGIC_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_CONSTRAINT>("NIVRA_CONSTRAINT", 135)
        .field("m_num_states", 136, m_num_states)
        .close();
}

void NIVRA_ARRAY_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_CONSTRAINT>("NIVRA_CONSTRAINT", 148)
        .field("m_left", 149, m_left)
        .field("m_right", 150, m_right)
        .field("m_element", 151, m_element)
        .field("m_packed", 152, m_packed)
        .field("m_ascending", 153, m_ascending)
        .close();
}

void NIVRA_RECORD_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_CONSTRAINT>("NIVRA_CONSTRAINT", 165)
        .field("m_elements", 166, m_elements)
        .field("m_names", 167, m_names)
        .field("m_packed", 168, m_packed)
        .close();
}

void NIVRA_ENUM_CONSTRAINT::operator<<(HDB_SEGMENT& segment) {
    PDB_BRACKET(segment, *this)
        .base<NIVRA_CONSTRAINT>("NIVRA_CONSTRAINT", 180)
        .field("m_enums", 181, m_enums)
        .field("m_encodings", 182, m_encodings)
        .field("m_bits", 183, m_bits)
        .field("m_onehot", 184, m_onehot)
        .close();
}
