/// The compilation facade: what one compilation works on, and what it is asked to produce.
#pragma once

#include "platform/device.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/flags.h"

#include <string>

class HDB_NAMESPACE;

class PLATFORM_EXPORT CMP_FACADE {
public:
    /// Bit numbers of the option word.
    enum OPTION_ENUM : unsigned char {
        CREATE_DEFAULT_INCLUDE_FILE = 5,
        CREATE_DEFAULT_INSTANTIATION_FILE = 6,
        CREATE_DEFAULT_COMPONENT_FILE = 7,
        CREATE_DEFAULT_SYMBOL_FILE = 8,
        CREATE_VHDL_FILE = 9,
        CREATE_VERILOG_FILE = 10,
        CREATE_XML_INTERFACE_FILE = 26,
    };
    using OPTIONS = HDB_GEN_ENUM_FLAG<OPTION_ENUM, unsigned int>;

    std::string get_project_name() const { return m_project_name; }
    FIO_PATH get_project_path() const { return m_project_path; }
    OPTIONS get_options() const { return m_options; }

    /// The family that the user chose, and the one that it is a variant of.
    DEV_FAMILY_ENUM get_user_family() const { return m_family; }
    DEV_FAMILY_ENUM get_base_family() const;

    /// The namespace that is being compiled; may be null.
    HDB_NAMESPACE* get_action_pt_inst() const { return m_action_pt_inst; }

    // For the host.
    std::string m_project_name;
    FIO_PATH m_project_path;
    OPTIONS m_options;
    DEV_FAMILY_ENUM m_family = DEV_FAMILY_DEFAULT;
    HDB_NAMESPACE* m_action_pt_inst = nullptr; ///< Borrowed.
};

class PLATFORM_EXPORT ZCU_FACADE_UTIL {
public:
    /// Never null.
    static ZCU_FACADE_UTIL* get_instance();

    /// The facade of the running compilation; null when there is none.
    CMP_FACADE* get_facade() const { return m_facade; }

    // For the host.
    /// The facade is borrowed.
    void set_facade(CMP_FACADE* facade) { m_facade = facade; }

private:
    CMP_FACADE* m_facade = nullptr;
};
