/*
 * Frees the shared tables that need more than a plain delete, and gives clone records their share
 * of an assignment list.
 */
#include "synth/nivra/elab/nivra_shared_tables.h"

#include "platform/message.h"
#include "synth/nivra/elab/nivra_elab_support.h"

void NIVRA_DISPOSAL<std::list<PARAM_OPTION_SET*>>::dispose_of(
    std::list<PARAM_OPTION_SET*>* list) const {
    for (PARAM_OPTION_SET* record : *list) {
        delete[] record->name;
        delete[] record->value;
        delete record;
    }
    delete list;
}

void NIVRA_DISPOSAL<std::list<NIVRA_ASGN_TYPE>>::dispose_of(
    std::list<NIVRA_ASGN_TYPE>* list) const {
    if (caller_may_free && sutil_may_clone_nets())
        return;
    // Works from the back: with 5 entries and 3 handed out, two locations are freed and the first
    // three stay with the caller.
    for (; !exported && list->size() > handed_out; list->pop_back())
        delete list->back().location;
    delete list;
}

std::shared_ptr<void> nivra_own_for_record(std::list<NIVRA_ASGN_TYPE>* list) {
    if (!list)
        return nullptr;
    const auto share = NIVRA_SHARED_ASSIGNMENTS::of(list);
    share->set_owned();
    share->caller_may_free = false;
    ++share->clone_records;
    // This deleter only notes the length; the list itself goes with the last share.
    return {list, [share](const std::list<NIVRA_ASGN_TYPE>* held) {
                --share->clone_records;
                share->handed_out = held->size();
            }};
}
