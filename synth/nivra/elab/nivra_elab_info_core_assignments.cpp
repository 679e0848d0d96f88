// The assignment list, and the road from an attribute text to it.

#include "nivra_elab_info_core.h"

#include "nivra_check.h"
#include "platform/configuration.h"
#include "synth/nivra/common/nivra_debug.h"
#include "synth/nivra/elab/nivra_elab_support.h"
#include "synth/nivra/elab/nivra_shared_tables.h"
#include "synth/nivra/pragma/nivra_msgs.h"
#include "synth/nivra/pragma/nivra_pragma_parser.h"

MSG_TEXT_LOCATION_SCHEMA* nivra_copy_location(MSG_LOCATION_SCHEMA* location) {
    const MSG_TEXT_LOCATION_SCHEMA* text = location ? location->cast_to_text() : nullptr;
    return text ? new MSG_TEXT_LOCATION_SCHEMA(*text) : nullptr;
}

std::list<NIVRA_ASGN_TYPE>* NIVRA_ELAB_INFO_CORE::export_assignment() {
    if (m_asgn_list) {
        const auto share = NIVRA_SHARED_ASSIGNMENTS::of(m_asgn_list.get());
        share->exported = true;
        share->caller_may_free = share->clone_records == 0;
    }
    return m_asgn_list.get();
}

void NIVRA_ELAB_INFO_CORE::register_assignment(const char* target, ACF_VARIABLE_TYPE_ENUM variable,
                                               const char* value, MSG_LOCATION_SCHEMA* location) {
    nivra_made_on_first_use(m_asgn_list);
    NIVRA_CHECK_TEXT(target, "Name is empty");
    NIVRA_CHECK_TEXT(variable != ACF_VARIABLE_NONE, "Assignment is empty");
    NIVRA_CHECK_TEXT(value, "Value is empty");
    keep_records({{nullptr, nullptr, intern(target), variable, intern(value)}}, location, nullptr);
}

void NIVRA_ELAB_INFO_CORE::register_entity_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                      const char* value,
                                                      MSG_LOCATION_SCHEMA* location) {
    nivra_made_on_first_use(m_asgn_list);
    NIVRA_CHECK_TEXT(variable != ACF_VARIABLE_NONE, "Assignment is empty");
    NIVRA_CHECK_TEXT(value, "Value is empty");
    NIVRA_CHECK_TEXT(location, "Location is empty");
    keep_records({{nullptr, nullptr, nullptr, variable, intern(value)}}, location, nullptr);
}

bool NIVRA_ELAB_INFO_CORE::parse_internal_option(const char* text, std::list<NIVRA_ASGN_TYPE>* list,
                                                 MSG_LOCATION_SCHEMA* location) {
    NIVRA_CHECK(text);
    NIVRA_CHECK(list);
    NIVRA_CHECK(location);
    const bool parsed =
        nivra_parse_attribute(text, m_string_table, list, location->cast_to_text()) == 0;
    if (!parsed)
        list->clear();
    return parsed;
}

void NIVRA_ELAB_INFO_CORE::keep_records(std::list<NIVRA_ASGN_TYPE> records,
                                        MSG_LOCATION_SCHEMA* location,
                                        std::list<NIVRA_ASGN_TYPE>* list) {
    if (list)
        list->clear();
    else
        list = &nivra_made_on_first_use(m_asgn_list);
    try {
        for (NIVRA_ASGN_TYPE& record : records)
            record.location = nivra_copy_location(location);
    } catch (...) {
        for (const NIVRA_ASGN_TYPE& record : records)
            delete record.location;
        throw;
    }
    list->splice(list->end(), records);
}

bool NIVRA_ELAB_INFO_CORE::register_entity_internal_option(const char* text,
                                                           MSG_LOCATION_SCHEMA* location,
                                                           std::list<NIVRA_ASGN_TYPE>* list) {
    NIVRA_CHECK(location);
    const std::unique_ptr<MSG_LOCATION_SCHEMA> consumed(location);

    std::list<NIVRA_ASGN_TYPE> records;
    if (!parse_internal_option(text, &records, location)) {
        nivra_post_message(MSG_NIVRA::E::BAD_VORLAN_ATTRIBUTE(text), location);
        return false;
    }

    bool ok = true;
    for (auto record = records.begin(); record != records.end();) {
        if (record->source && !record->target) {
            nivra_post_message(MSG_NIVRA::E::INCOMPLETE_PT2PT(), location);
            ok = false;
            record = records.erase(record);
        } else {
            ++record;
        }
    }
    keep_records(std::move(records), location, list);
    return ok;
}

bool NIVRA_ELAB_INFO_CORE::register_instance_internal_option(const char* instance, const char* text,
                                                             MSG_LOCATION_SCHEMA* location,
                                                             std::list<NIVRA_ASGN_TYPE>* list) {
    NIVRA_CHECK(location);
    const std::unique_ptr<MSG_LOCATION_SCHEMA> consumed(location);
    NIVRA_CHECK(instance);

    std::list<NIVRA_ASGN_TYPE> records;
    const bool parsed = parse_internal_option(text, &records, location);
    static const bool auto_fill_source =
        cfg_is_on("nivra_auto_fill_source_for_instance_asgn_with_target", false);
    if (!parsed) {
        nivra_post_message(MSG_NIVRA::E::BAD_INST_VORLAN_ATTRIBUTE(text, instance), location);
        return false;
    }

    bool ok = true;
    for (NIVRA_ASGN_TYPE& record : records) {
        if (!record.target) {
            record.target = intern(instance);
        } else if (record.source) {
            nivra_post_message(MSG_NIVRA::E::FULLY_SPECIFIED(record.source, record.target),
                               location);
            ok = false;
        } else {
            if (auto_fill_source)
                record.source = intern(instance);
            msg_vdebug(MSG_D_NORMAL,
                       auto_fill_source
                           ? "Setting source %s on assignment %s value %s target %s"
                           : "Not setting source %s on assignment %s value %s target %s",
                       instance, acf_get_variable_user_name(record.variable_type), record.value,
                       record.target);
        }
    }
    keep_records(std::move(records), location, list);
    return ok;
}
