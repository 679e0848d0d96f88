/// The netlist database: as much of gate netlists and state machines as elaboration touches.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class NIVRA_SGATE_NETLIST_INFO;
class NIVRA_STATE_MACHINE_INFO;

/// What a tool attaches to a netlist. The hooks answer null unless it is of their class.
class PLATFORM_EXPORT CDB_SGATE_NETLIST_INFO {
public:
    virtual ~CDB_SGATE_NETLIST_INFO();
    virtual NIVRA_SGATE_NETLIST_INFO* dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO();
    virtual const NIVRA_SGATE_NETLIST_INFO* dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() const;
};

/// The same for a state machine.
class PLATFORM_EXPORT CDB_STATE_MACHINE_INFO {
public:
    virtual ~CDB_STATE_MACHINE_INFO();
    virtual NIVRA_STATE_MACHINE_INFO* dynamic_cast_to_NIVRA_STATE_MACHINE_INFO();
    virtual const NIVRA_STATE_MACHINE_INFO* dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() const;
};

class CDB_STATE_MACHINE {};

class CDB_SGATE_NETLIST {
public:
    /// The netlist's annotation, which it owns; null until one is set.
    CDB_SGATE_NETLIST_INFO* get_info() const { return m_info.get(); }
    void set_info(std::unique_ptr<CDB_SGATE_NETLIST_INFO> info) { m_info = std::move(info); }

private:
    std::unique_ptr<CDB_SGATE_NETLIST_INFO> m_info;
};

/// A pin of a netlist.
class CDB_SGATE_IO {
public:
    /// Null for a pin without a name.
    const char* get_name() const { return m_name ? m_name->c_str() : nullptr; }

    // For the host.
    CDB_SGATE_IO() = default;
    explicit CDB_SGATE_IO(std::string name) : m_name(std::move(name)) {}

private:
    std::optional<std::string> m_name;
};

/// An instance in a netlist, with the parameters that its instantiation gives.
class PLATFORM_EXPORT CDB_SGATE_COMPONENT {
public:
    /// In the flag word: the instantiation gives its parameters by position, not by name.
    static constexpr std::uint32_t FLAG_ORDERED_PARAMETERS = 1u << 3;

    const char* get_architecture() const { return m_architecture.c_str(); }
    std::uint32_t get_flags() const { return m_flags; }
    int get_num_parameters() const { return static_cast<int>(m_parameters.size()); }

    /// The texts are the component's own. A position that it lacks throws `std::out_of_range`.
    void get_parameter_at_pos(int position, const char** name, const char** value,
                              ACF_VARIABLE_TYPE_ENUM* type) const;

    // For the host.
    explicit CDB_SGATE_COMPONENT(std::string architecture = "", std::uint32_t flags = 0);
    void add_parameter(std::string name, std::string value, ACF_VARIABLE_TYPE_ENUM type);

private:
    struct PARAMETER {
        std::string name;
        std::string value;
        ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
    };

    std::string m_architecture;
    std::uint32_t m_flags = 0;
    std::vector<PARAMETER> m_parameters;
};
