/// Assignments in the hierarchy database.
///
/// An assignment is what somebody wrote; a section owns it. An option is an assignment in force on
/// one target; the target owns it. Both keep their addresses while their owners live.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"
#include "platform/flags.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

class HDB_NAMESPACE;
class HDB_OPTION;
class HDB_OPTION_INTERFACE;
class HDB_OPTION_TARGET;

/// The namespace arguments mean nothing here.
class PLATFORM_EXPORT HDB_ASSIGNMENT : public ASSIGNMENT_FLAGS {
public:
    ACF_VARIABLE_TYPE_ENUM get_type(HDB_NAMESPACE*) const { return m_fields.variable; }

    /// These three replace `*buffer` with their text, and return it.
    const std::string& get_value_str(std::string* buffer, HDB_NAMESPACE*) const;
    const std::string& get_target_str(std::string* buffer, HDB_NAMESPACE*) const;
    const std::string& get_info_origin_str(std::string* buffer) const;

    std::string get_origin_str() const { return m_fields.origin; }

    bool test_flag(FLAG_ENUM flag, HDB_NAMESPACE*) const { return m_flags.test(flag); }
    void set_flag(FLAG_ENUM flag, HDB_NAMESPACE*) { m_flags.set(flag); }

    /// Puts the assignment in force on `target`; null when its setting cannot hold its value.
    HDB_OPTION* create_option(HDB_OPTION_TARGET* target);

    // For the host.
    struct FIELDS {
        ACF_VARIABLE_TYPE_ENUM variable = ACF_VARIABLE_NONE; ///< For a parameter, its type.
        std::string value = {};
        std::string origin = {}; ///< Where it was made, in any words.
        std::string target = {}; ///< The path of what it was made on.
        std::string name = {};   ///< Empty unless it assigns a parameter.
    };

    explicit HDB_ASSIGNMENT(FIELDS fields) : m_fields(std::move(fields)) {}
    const FIELDS& get_fields() const { return m_fields; }

private:
    FIELDS m_fields;
    HDB_GEN_ENUM_FLAG<FLAG_ENUM, unsigned int> m_flags;
};

/// How a lookup treats the options that it meets. This database has only one way.
struct HDB_OPTION_PROCESSING {
    enum PROCESSING_FLAG_ENUM : unsigned char { PROCESS_AS_STORED = 2 };
    using PROCESSING_FLAGS = HDB_GEN_ENUM_FLAG<PROCESSING_FLAG_ENUM, unsigned int>;

    static constexpr PROCESSING_FLAGS STANDARD_PROCESSING{1U << PROCESS_AS_STORED};
};

class PLATFORM_EXPORT HDB_OPTION {
public:
    /// Whether an option of that setting can hold `value`.
    static bool value_is_ok(ACF_VARIABLE_TYPE_ENUM variable, const char* value);

    /// The newest option of the setting on `holder`; null when it has none or is null. The last
    /// two arguments mean nothing here.
    static HDB_OPTION* get_option(HDB_OPTION_INTERFACE* holder, ACF_VARIABLE_TYPE_ENUM variable,
                                  bool, HDB_OPTION_PROCESSING::PROCESSING_FLAGS);

    explicit HDB_OPTION(HDB_ASSIGNMENT& assignment) : m_assignment(&assignment) {}

    /// What the option was made from. Never null.
    HDB_ASSIGNMENT* get_assignment() const { return m_assignment; }

    bool get_bool_value() const;
    int get_int_value() const;
    ACF_ENUM_VALUE_ENUM get_enum_value() const;
    std::string get_string_value() const { return m_assignment->get_fields().value; }

private:
    HDB_ASSIGNMENT* m_assignment = nullptr;
};

/// Whatever can be asked for an option.
class PLATFORM_EXPORT HDB_OPTION_INTERFACE : public HDB_OPTION_PROCESSING {
public:
    virtual ~HDB_OPTION_INTERFACE();

    /// The newest option of the setting with that name (empty for all but parameters), or null.
    virtual HDB_OPTION* find_single_option(ACF_VARIABLE_TYPE_ENUM variable,
                                           const std::string& name) = 0;
};

/// Whatever options can be in force on.
class PLATFORM_EXPORT HDB_OPTION_TARGET : public HDB_OPTION_INTERFACE {
public:
    HDB_OPTION_TARGET() = default;
    HDB_OPTION_TARGET(const HDB_OPTION_TARGET&) = delete;
    HDB_OPTION_TARGET& operator=(const HDB_OPTION_TARGET&) = delete;

    HDB_OPTION* find_single_option(ACF_VARIABLE_TYPE_ENUM variable,
                                   const std::string& name) override;

    /// Appends every option of the setting, oldest first, and answers whether there was one.
    bool find_option(ACF_VARIABLE_TYPE_ENUM variable, std::list<HDB_OPTION*>* options);

    // For the host.
    std::list<HDB_OPTION>& get_options() { return m_options; }

private:
    std::list<HDB_OPTION> m_options;
};

class PLATFORM_EXPORT HDB_ASGN_CONTAINER {
public:
    /// The oldest assignment of the setting, or null.
    HDB_ASSIGNMENT* find_assignment(ACF_VARIABLE_TYPE_ENUM variable);

    /// Appends every assignment of the setting, oldest first, and answers whether there was one.
    bool find_assignment(ACF_VARIABLE_TYPE_ENUM variable, std::list<HDB_ASSIGNMENT*>* assignments);

    // For the host.
    /// Keeps an assignment without putting it in force anywhere.
    HDB_ASSIGNMENT* add_assignment(HDB_ASSIGNMENT::FIELDS fields);

private:
    std::list<HDB_ASSIGNMENT> m_assignments;
};

/// A scope of assignments and options, which may have further sections inside it.
class PLATFORM_EXPORT HDB_SECTION : public HDB_OPTION_TARGET, public HDB_ASGN_CONTAINER {
public:
    /// The section of that type and name directly inside this one, or null.
    HDB_SECTION* find_section(ACF_SECTION_TYPE_ENUM type, const std::string& name);

    // For the host.
    HDB_SECTION* find_or_add_section(ACF_SECTION_TYPE_ENUM type, const std::string& name = "");

    /// Keeps an assignment and puts it in force on this section.
    HDB_ASSIGNMENT* assign(HDB_ASSIGNMENT::FIELDS fields);

private:
    std::map<std::pair<ACF_SECTION_TYPE_ENUM, std::string>, std::unique_ptr<HDB_SECTION>>
        m_sections;
};
