#include "synth/nivra/elab/nivra_shared_tables.h"

#include <unordered_map>

namespace {

std::unordered_map<void*, std::weak_ptr<void>>& owned_tables() {
    // Never destroyed, since a host's static context or record may be the last thing to go.
    static auto* const tables = new std::unordered_map<void*, std::weak_ptr<void>>();
    return *tables;
}

} // namespace

std::shared_ptr<void> nivra_find_share(void* table) {
    const auto entry = owned_tables().find(table);
    return entry == owned_tables().end() ? nullptr : entry->second.lock();
}

std::shared_ptr<void> nivra_make_first_share(void* table, void (*destroy)(void*)) {
    std::shared_ptr<void> share(table, [destroy](void* last) {
        owned_tables().erase(last);
        destroy(last);
    });
    owned_tables().emplace(table, share);
    return share;
}
