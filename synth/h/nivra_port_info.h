/// The interface of a design unit: a list of ports, each with a type and perhaps a value.
#pragma once

#include "nivra_constraint.h"
#include "nivra_export.h"
#include "nivra_value.h"
#include "platform/persistence.h"

#include <cstdint>
#include <string>
#include <vector>

/// A named holder of a constraint and a value. It owns both, and either may be null.
///
/// It is stored only as the base of a port: the persistence service refuses a plain object.
class NIVRA_EXPORT NIVRA_OBJECT : public PDB_VIRTUAL_OBJECT {
public:
    /// An object that is known only by its position has an empty name.
    NIVRA_OBJECT(const std::string& name, NIVRA_CONSTRAINT* constraint, NIVRA_VALUE* value);
    ~NIVRA_OBJECT() override;
    NIVRA_OBJECT(const NIVRA_OBJECT&) = delete;
    NIVRA_OBJECT& operator=(const NIVRA_OBJECT&) = delete;

    PDB_ABSTRACT_CLASS(NIVRA_OBJECT, PDB_HDB_SEG_BASE);

    const std::string& name() const { return m_name; }
    bool named() const { return !m_name.empty(); }
    NIVRA_CONSTRAINT* constraint() const { return m_constraint; }
    NIVRA_VALUE* value() const { return m_value; }

    /// Takes ownership of `value`. The value it replaces is not deleted: the caller now owns that.
    void set_value(NIVRA_VALUE* value) { m_value = value; }

protected:
    NIVRA_OBJECT() = default;

private:
    std::string m_name;
    NIVRA_CONSTRAINT* m_constraint = nullptr;
    NIVRA_VALUE* m_value = nullptr;
};

enum NIVRA_PORT_ENUM : std::int32_t {
    NIVRA_PORT_UNKNOWN = 0,
    NIVRA_PORT_INPUT = 1,
    NIVRA_PORT_OUTPUT = 2,
    NIVRA_PORT_BIDIR = 3,
    NIVRA_PORT_INTERFACE = 4,
};

/// The mode as users see it, such as "Input"; null for a number that is no mode.
NIVRA_EXPORT const char* nivra_user_string(NIVRA_PORT_ENUM mode);

/// An object with a direction.
class NIVRA_EXPORT NIVRA_PORT : public NIVRA_OBJECT {
public:
    NIVRA_PORT(const std::string& name, NIVRA_PORT_ENUM mode, NIVRA_CONSTRAINT* constraint,
               bool ordered, NIVRA_VALUE* value);
    ~NIVRA_PORT() override;

    PDB_VIRTUAL_CLASS(NIVRA_PORT, PDB_HDB_SEG_BASE);

    NIVRA_PORT_ENUM mode() const { return m_mode; }
    bool ordered() const { return m_ordered; }

protected:
    NIVRA_PORT() = default;

    /// Orders by name, with regard to case. An unnamed port is an internal error.
    bool operator<(const NIVRA_PORT& other_port) const;

private:
    friend class NIVRA_PORT_LIST;

    NIVRA_PORT_ENUM m_mode = NIVRA_PORT_BIDIR;
    bool m_ordered = false;
};

/// The ports of a design unit, which it owns, and how they were associated: by name, by position or
/// both. An entry may be null.
class NIVRA_EXPORT NIVRA_PORT_LIST : public PDB_OBJECT {
public:
    NIVRA_PORT_LIST() = default;
    NIVRA_PORT_LIST(bool prototyped, bool case_sensitive);
    ~NIVRA_PORT_LIST();
    NIVRA_PORT_LIST(const NIVRA_PORT_LIST&) = delete;
    NIVRA_PORT_LIST& operator=(const NIVRA_PORT_LIST&) = delete;

    PDB_PLAIN_CLASS(NIVRA_PORT_LIST, PDB_HDB_SEG_BASE);

    /// Appends `port` and takes ownership. A null or unnamed port counts as associated by position,
    /// any other as associated by name, whatever its `ordered()` says.
    void add_port(NIVRA_PORT* port);

    /// The first port called `name`, which is not null. Case counts only if both the list and the
    /// caller ask for that. Null when there is no such port, or when no port has a name.
    NIVRA_PORT* get_port_by_name(const char* name, bool case_sensitive) const;

    /// Unchecked: `i` is below `num_ports()`.
    NIVRA_PORT* port_at(unsigned int i) const { return m_port_vector[i]; }
    std::uint64_t num_ports() const { return m_port_vector.size(); }

    /// All three are false for an empty list.
    bool only_ordered_association() const { return m_some_ports_ordered && !m_some_ports_named; }
    bool only_named_association() const { return m_some_ports_named && !m_some_ports_ordered; }
    bool mixed_association() const { return m_some_ports_ordered && m_some_ports_named; }

    bool is_prototyped() const { return m_prototyped; }

    /// Sorts into ascending order, always with regard to case. False, and nothing changes, unless
    /// the ports are associated only by name.
    bool sort_ports_by_name();

    /// True from a successful sort until the next `add_port`.
    bool ports_sorted_by_name() const { return m_ports_sorted_by_name; }

private:
    std::vector<NIVRA_PORT*> m_port_vector;
    bool m_prototyped = false;
    bool m_some_ports_ordered = false;
    bool m_some_ports_named = false;
    bool m_ports_sorted_by_name = false;
    bool m_case_sensitive = true;
};
