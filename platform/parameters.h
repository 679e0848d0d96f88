/// The parameter service: the values of parameters in either database, and component schemas.
///
/// Names of parameters match exactly.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"
#include "platform/identity_assignments.h"

#include <boost/optional/optional.hpp>

#include <string>
#include <vector>

class HDB_ASSIGNMENT;
class HDB_INSTANCE_NAME;
class HDB_NAMESPACE;
class HDB_OPTION;
class HDB_SOURCE_COMPONENT;
class MSG_LOCATION_SCHEMA;

class PLATFORM_EXPORT HDB_PARAMETER {
public:
    /// Where get_option looks, in this order.
    enum SEARCH_MODE {
        SEARCH_INHERITED = 1,     ///< The instance, each instance above it, the namespace.
        SEARCH_OWN_OR_GLOBAL = 2, ///< The instance, the namespace.
        SEARCH_OWN = 6,           ///< The instance.
    };

    /// The newest option for the parameter in the first place that has one. Null when there is
    /// none, and for a null `iname` or `name`.
    static HDB_OPTION* get_option(HDB_INSTANCE_NAME* iname, const char* name, SEARCH_MODE mode);

    /// The type that `text` shows, and in `*value` what it says. A literal such as H"FF" has the
    /// type of its prefix (B, O or H, signed after an S; D or F, signed when a sign follows the
    /// quote; E or P), digits are a decimal number (signed after a sign), and anything else is
    /// text.
    static ACF_VARIABLE_TYPE_ENUM get_parsed_value_and_type(const std::string& text,
                                                            std::string* value);
};

/// The parameters with which a component was elaborated.
class PLATFORM_EXPORT HDB_COMPONENT_SCHEMA {
public:
    /// The component is borrowed, and may be null.
    explicit HDB_COMPONENT_SCHEMA(HDB_SOURCE_COMPONENT* component) : m_component(component) {}
    virtual ~HDB_COMPONENT_SCHEMA();

    /// Appends a parameter. The location means nothing here, and the flags are only kept.
    void create_parameter(const std::string& name, const std::string& value, MSG_LOCATION_SCHEMA*,
                          ACF_VARIABLE_TYPE_ENUM type, bool flag1, bool flag2);

    // For the host.
    struct PARAMETER {
        std::string name;
        std::string value;
        ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
        bool flag1 = false;
        bool flag2 = false;
    };

    HDB_SOURCE_COMPONENT* get_source_component() const { return m_component; }
    const std::vector<PARAMETER>& get_parameters() const { return m_parameters; }

private:
    HDB_SOURCE_COMPONENT* m_component = nullptr;
    std::vector<PARAMETER> m_parameters;
};

/// The newest assignment of that parameter to the top entity; none for a null database.
PLATFORM_EXPORT boost::optional<GTN_ASGN_CACHE::ASGN_INFO>
gtn_get_global_parameter_asgn_info(DDM_DB* db, const std::string& name);

/// The value of a parameter that `module` was given by name, or by position (counted from 0).
/// When there is such a parameter, with or without a value, `type` and `*found_name` (unless null)
/// receive its type and name; otherwise both stay as they are. The flag means nothing here.
PLATFORM_EXPORT boost::optional<std::string> gtn_get_rtl_parameter(const DDM_MODULE* module,
                                                                   const std::string& name,
                                                                   ACF_VARIABLE_TYPE_ENUM& type,
                                                                   bool, std::string* found_name);
PLATFORM_EXPORT boost::optional<std::string>
gtn_get_ordered_parameter(const DDM_MODULE* module, int position, ACF_VARIABLE_TYPE_ENUM& type,
                          bool, std::string* found_name);

namespace HOST {

struct PARAMETER_ASSIGNMENT {
    std::string name;
    std::string value;
    ACF_VARIABLE_TYPE_ENUM type = ACF_PARAMETER_UNKNOWN;
    std::string origin = {};
};

/// Assigns a parameter globally.
PLATFORM_EXPORT HDB_ASSIGNMENT* add_parameter(HDB_NAMESPACE& ns,
                                              const PARAMETER_ASSIGNMENT& parameter);

/// Assigns a parameter on an instance. The assignment's target is the instance's path, unless the
/// user wrote another `target` that stands for it.
PLATFORM_EXPORT HDB_ASSIGNMENT* add_parameter(HDB_INSTANCE_NAME& iname,
                                              const PARAMETER_ASSIGNMENT& parameter,
                                              const char* target = nullptr);

/// Assigns a parameter to the top entity.
PLATFORM_EXPORT GTN_CONSTRAINT_STMT* add_parameter(DDM_DB& db, const std::string& name,
                                                   const std::string& value,
                                                   const std::string& file_name = "",
                                                   unsigned int line = 0);

} // namespace HOST
