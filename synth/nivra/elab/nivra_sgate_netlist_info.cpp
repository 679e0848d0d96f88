/*
 * Keeps boundary pins in order, with a buffer flag for each in a parallel list, and finds them by
 * name through two indexes, one per case rule. Inserting touches only the lists; an index catches
 * up with the pins added since its last use when get_boundary_pin next consults it. Removing has
 * to update the lists and both indexes at the same position. A separate state machine class holds
 * a name that can be set once.
 */
#include "nivra_sgate_netlist_info.h"

#include "nivra_check.h"
#include "synth/nivra/common/nivra_intern.h"
#include "synth/nivra/common/nivra_proc_info.h"

#include <iterator>

NIVRA_SGATE_NETLIST_INFO::NIVRA_SGATE_NETLIST_INFO() = default;

NIVRA_SGATE_NETLIST_INFO::~NIVRA_SGATE_NETLIST_INFO() = default;

NIVRA_SGATE_NETLIST_INFO* NIVRA_SGATE_NETLIST_INFO::dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() {
    return this;
}

const NIVRA_SGATE_NETLIST_INFO*
NIVRA_SGATE_NETLIST_INFO::dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() const {
    return this;
}

void NIVRA_SGATE_NETLIST_INFO::insert_boundary_pin(CDB_SGATE_IO* pin, bool is_buffer) {
    NIVRA_CHECK_AT(pin, "pin != NULL", 94);
    m_boundary_pins.push_back(pin);
    m_is_buffer.push_back(is_buffer);
}

template <class LESS>
void NIVRA_SGATE_NETLIST_INFO::NAME_INDEX<LESS>::remove(std::size_t position) {
    // The index has not reached this pin yet, so it holds nothing to drop.
    if (position >= pins_covered)
        return;
    // A pin that was left out for its null name has pins.end() here, which must not be erased.
    if (entries[position] != pins.end())
        pins.erase(entries[position]);
    // Later entries move down one place to stay level with the pin list.
    entries.erase(entries.begin() + position);
    --pins_covered;
}

void NIVRA_SGATE_NETLIST_INFO::remove_boundary_pin(CDB_SGATE_IO* pin_to_remove) {
    NIVRA_CHECK_AT(pin_to_remove, "pin_to_remove != NULL", 114);
    auto pin = m_boundary_pins.begin();
    auto flag = m_is_buffer.begin();
    std::size_t position = 0;
    for (; pin != m_boundary_pins.end() && flag != m_is_buffer.end(); ++pin, ++flag, ++position) {
        NIVRA_CHECK_AT(*pin, "pin != NULL", 127);
        // Only the first occurrence goes. The loop must stop here, since both iterators are now
        // invalid.
        if (*pin == pin_to_remove) {
            m_boundary_pins.erase(pin);
            m_is_buffer.erase(flag);
            m_case_sensitive_index.remove(position);
            m_case_insensitive_index.remove(position);
            return;
        }
    }
}

CDB_SGATE_IO* NIVRA_SGATE_NETLIST_INFO::get_boundary_pin(const char* name, bool case_sensitive) {
    // The case-sensitive index leaves out pins with a null name; the other one takes them in.
    const auto is_comparable = [&](const char* text) { return text || !case_sensitive; };
    const auto look_up = [&](auto& index, int report_line) -> CDB_SGATE_IO* {
        index.entries.resize(m_boundary_pins.size(), index.pins.end());
        // Starts at the first pin not yet indexed: with 5 pins and 3 covered it steps back 2 from
        // the end, to position 3.
        auto pin = std::prev(m_boundary_pins.end(), m_boundary_pins.size() - index.pins_covered);
        for (; pin != m_boundary_pins.end(); ++pin, ++index.pins_covered) {
            NIVRA_CHECK_AT(*pin, "pin != NULL", report_line);
            if (is_comparable((*pin)->get_name()))
                index.entries[index.pins_covered] = index.pins.emplace((*pin)->get_name(), *pin);
        }
        if (!is_comparable(name))
            return nullptr;
        // Equal names stay in the order of insertion, so the earliest such pin in the list is
        // returned.
        const auto [first, last] = index.pins.equal_range(name);
        return first == last ? nullptr : first->second;
    };
    return case_sensitive ? look_up(m_case_sensitive_index, 175)
                          : look_up(m_case_insensitive_index, 202);
}

NIVRA_STATE_MACHINE_INFO::NIVRA_STATE_MACHINE_INFO() = default;

NIVRA_STATE_MACHINE_INFO::~NIVRA_STATE_MACHINE_INFO() = default;

NIVRA_STATE_MACHINE_INFO* NIVRA_STATE_MACHINE_INFO::dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() {
    return this;
}

const NIVRA_STATE_MACHINE_INFO*
NIVRA_STATE_MACHINE_INFO::dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() const {
    return this;
}

void NIVRA_STATE_MACHINE_INFO::set_machine_name(const char* name) {
    NIVRA_CHECK_AT(!m_machine_name, "Cannot set Machine Name twice", 258);
    // A null name leaves the machine unnamed, so a later call may still set it.
    if (!name)
        return;
    NIVRA_CHECK_TEXT(nivra_global_proc_info, "nivra_global_proc_info != 0");
    m_machine_name = nivra_intern(nivra_global_proc_info->get_string_table(), name);
}
