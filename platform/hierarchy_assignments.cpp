/*
 * Keeps assignments and options in lists that only grow at the back, so that order means age and
 * addresses stay good. An option stores no value of its own but reads its assignment's text each
 * time it is asked. An assignment comes into force through create_option, which checks the value
 * first, or through HDB_SECTION::assign, which does not. Lookups of a single option start at the
 * newest, those of an assignment at the oldest.
 */
#include "platform/hierarchy_assignments.h"

const std::string& HDB_ASSIGNMENT::get_value_str(std::string* buffer, HDB_NAMESPACE*) const {
    // The result is the caller's own buffer, which must not be null and has to outlive the
    // reference.
    return *buffer = m_fields.value;
}

const std::string& HDB_ASSIGNMENT::get_target_str(std::string* buffer, HDB_NAMESPACE*) const {
    return *buffer = m_fields.target;
}

const std::string& HDB_ASSIGNMENT::get_info_origin_str(std::string* buffer) const {
    return *buffer = m_fields.origin;
}

HDB_OPTION* HDB_ASSIGNMENT::create_option(HDB_OPTION_TARGET* target) {
    if (!HDB_OPTION::value_is_ok(m_fields.variable, m_fields.value.c_str()))
        return nullptr;
    // Each call adds another option, even when the target already has one from this assignment.
    return &target->get_options().emplace_back(*this);
}

bool HDB_OPTION::value_is_ok(ACF_VARIABLE_TYPE_ENUM variable, const char* value) {
    return acf_is_legal_value(variable, value);
}

HDB_OPTION* HDB_OPTION::get_option(HDB_OPTION_INTERFACE* holder, ACF_VARIABLE_TYPE_ENUM variable,
                                   bool, HDB_OPTION_PROCESSING::PROCESSING_FLAGS) {
    // The empty name passes over parameters, whose options are found only by their own names.
    return holder ? holder->find_single_option(variable, "") : nullptr;
}

bool HDB_OPTION::get_bool_value() const {
    return acf_value_to_bool(get_string_value());
}

int HDB_OPTION::get_int_value() const {
    return acf_value_to_int(get_string_value());
}

ACF_ENUM_VALUE_ENUM HDB_OPTION::get_enum_value() const {
    // The text alone is not enough here: the setting is passed along to interpret it.
    return acf_value_to_enum(m_assignment->get_fields().variable, get_string_value());
}

HDB_OPTION_INTERFACE::~HDB_OPTION_INTERFACE() = default;

HDB_OPTION* HDB_OPTION_TARGET::find_single_option(ACF_VARIABLE_TYPE_ENUM variable,
                                                  const std::string& name) {
    // Runs backwards so that the latest wins: after "1" and then "2" for one setting, the option
    // with "2" is returned.
    for (auto option = m_options.rbegin(); option != m_options.rend(); ++option) {
        const HDB_ASSIGNMENT::FIELDS& fields = option->get_assignment()->get_fields();
        if (fields.variable == variable && fields.name == name)
            return &*option;
    }
    return nullptr;
}

bool HDB_OPTION_TARGET::find_option(ACF_VARIABLE_TYPE_ENUM variable,
                                    std::list<HDB_OPTION*>* options) {
    // The list may hold entries from earlier calls, so only growth counts as a find. With two
    // entries before and two after, the answer is false.
    const std::size_t before = options->size();
    // Names are not compared, so parameters of the same type all come along.
    for (HDB_OPTION& option : m_options)
        if (option.get_assignment()->get_fields().variable == variable)
            options->push_back(&option);
    return options->size() > before;
}

HDB_ASSIGNMENT* HDB_ASGN_CONTAINER::find_assignment(ACF_VARIABLE_TYPE_ENUM variable) {
    std::list<HDB_ASSIGNMENT*> found;
    // The local list starts empty, so its front is the oldest match.
    return find_assignment(variable, &found) ? found.front() : nullptr;
}

bool HDB_ASGN_CONTAINER::find_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                         std::list<HDB_ASSIGNMENT*>* assignments) {
    const std::size_t before = assignments->size();
    for (HDB_ASSIGNMENT& assignment : m_assignments)
        if (assignment.get_fields().variable == variable)
            assignments->push_back(&assignment);
    return assignments->size() > before;
}

HDB_ASSIGNMENT* HDB_ASGN_CONTAINER::add_assignment(HDB_ASSIGNMENT::FIELDS fields) {
    return &m_assignments.emplace_back(std::move(fields));
}

HDB_SECTION* HDB_SECTION::find_section(ACF_SECTION_TYPE_ENUM type, const std::string& name) {
    const auto entry = m_sections.find({type, name});
    return entry == m_sections.end() ? nullptr : entry->second.get();
}

HDB_SECTION* HDB_SECTION::find_or_add_section(ACF_SECTION_TYPE_ENUM type, const std::string& name) {
    // A new key gets a null entry, which is filled in place through the reference. Later calls
    // with the same type and name return that same section.
    std::unique_ptr<HDB_SECTION>& section = m_sections[{type, name}];
    if (!section)
        section = std::make_unique<HDB_SECTION>();
    return section.get();
}

HDB_ASSIGNMENT* HDB_SECTION::assign(HDB_ASSIGNMENT::FIELDS fields) {
    // The assignment has to be stored first, because the option keeps a pointer to the stored one.
    HDB_ASSIGNMENT* assignment = add_assignment(std::move(fields));
    get_options().emplace_back(*assignment);
    return assignment;
}
