/// What the library attaches to netlists and state machines. Reach an annotation through the
/// `dynamic_cast_to_` hook of its base.
#pragma once

#include "nivra_compare.h"
#include "nivra_export.h"
#include "platform/netlist.h"

#include <cstddef>
#include <deque>
#include <list>
#include <map>

/// The boundary pins of one netlist, in the order they were added, each with an is-buffer flag.
///
/// The pins are borrowed. Lookups remember a pin and its name, so from the first lookup on a listed
/// pin is neither renamed nor replaced through an iterator. A removed pin is never touched again.
class NIVRA_EXPORT NIVRA_SGATE_NETLIST_INFO : public CDB_SGATE_NETLIST_INFO {
public:
    using PIN_LIST = std::list<CDB_SGATE_IO*>;

    NIVRA_SGATE_NETLIST_INFO();
    ~NIVRA_SGATE_NETLIST_INFO() override;
    NIVRA_SGATE_NETLIST_INFO(const NIVRA_SGATE_NETLIST_INFO&) = delete;
    NIVRA_SGATE_NETLIST_INFO& operator=(const NIVRA_SGATE_NETLIST_INFO&) = delete;

    NIVRA_SGATE_NETLIST_INFO* dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() override;
    const NIVRA_SGATE_NETLIST_INFO* dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() const override;

    /// Appends the pin. Null is an internal error.
    void insert_boundary_pin(CDB_SGATE_IO* pin, bool is_buffer);

    /// Removes the first occurrence, if any, with its flag. Neither the pin nor its name is read.
    /// Null is an internal error.
    void remove_boundary_pin(CDB_SGATE_IO* pin_to_remove);

    /// The first pin of that name in list order, or null. A null name finds a pin without a name,
    /// but only when case is ignored.
    CDB_SGATE_IO* get_boundary_pin(const char* name, bool case_sensitive);

    PIN_LIST::iterator begin_boundary_pin() { return m_boundary_pins.begin(); }
    PIN_LIST::iterator end_boundary_pin() { return m_boundary_pins.end(); }
    PIN_LIST::const_iterator begin_boundary_pin() const { return m_boundary_pins.begin(); }
    PIN_LIST::const_iterator end_boundary_pin() const { return m_boundary_pins.end(); }

    /// The flags, to be walked in step with the pins.
    std::list<bool>::iterator begin_boundary_pin_is_buffer() { return m_is_buffer.begin(); }
    std::list<bool>::iterator end_boundary_pin_is_buffer() { return m_is_buffer.end(); }

    /// Kept for callers: it has no effect on get_boundary_pin.
    bool is_case_sensitive() const { return m_is_case_sensitive; }
    void set_is_case_sensitive(bool case_sensitive) { m_is_case_sensitive = case_sensitive; }

private:
    /// The names of the first `pins_covered` pins. A lookup adds the rest; an insertion nothing.
    template <class LESS>
    struct NAME_INDEX {
        using PINS = std::multimap<const char*, CDB_SGATE_IO*, LESS>;

        /// Forgets the pin at that position of the list, without reading a name.
        void remove(std::size_t position);

        PINS pins;                                   ///< Those of one name are in list order.
        std::deque<typename PINS::iterator> entries; ///< By position; `pins.end()` for none.
        std::size_t pins_covered = 0;
    };

    PIN_LIST m_boundary_pins;
    std::list<bool> m_is_buffer;
    bool m_is_case_sensitive = false;
    NAME_INDEX<STL_CASE_SENSITIVE_LESS> m_case_sensitive_index;
    NAME_INDEX<STL_CASE_INSENSITIVE_LESS> m_case_insensitive_index;
};

/// The name of one state machine, and the machine that it describes.
class NIVRA_EXPORT NIVRA_STATE_MACHINE_INFO : public CDB_STATE_MACHINE_INFO {
public:
    NIVRA_STATE_MACHINE_INFO();
    ~NIVRA_STATE_MACHINE_INFO() override;
    NIVRA_STATE_MACHINE_INFO(const NIVRA_STATE_MACHINE_INFO&) = delete;
    NIVRA_STATE_MACHINE_INFO& operator=(const NIVRA_STATE_MACHINE_INFO&) = delete;

    NIVRA_STATE_MACHINE_INFO* dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() override;
    const NIVRA_STATE_MACHINE_INFO* dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() const override;

    /// Interns the name in the table given to NIVRA_INITIALIZER::initialize; null names nothing.
    /// Any call on a named machine, and a name before `initialize`, are internal errors.
    void set_machine_name(const char* name);
    const char* get_machine_name() const { return m_machine_name; }

    /// The machine is borrowed.
    void set_original(CDB_STATE_MACHINE* machine) { m_original = machine; }
    CDB_STATE_MACHINE* get_original() const { return m_original; }

    void set_hier_name_id(unsigned int id) { m_hier_name_id = id; }
    unsigned int get_hier_name_id() const { return m_hier_name_id; }

private:
    const char* m_machine_name = nullptr;
    CDB_STATE_MACHINE* m_original = nullptr;
    unsigned int m_hier_name_id = 0;
};
