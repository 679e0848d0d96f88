/// Joint ownership of the tables that contexts and clone records pass around as raw pointers.
///
/// Two holders may come by one table separately, so its owners are looked up by its address.
#pragma once

#include <memory>

/// A share in the table at that address; empty when it has no owners here.
std::shared_ptr<void> nivra_find_share(void* table);

/// The first share in a table. `destroy` runs when the last one goes.
std::shared_ptr<void> nivra_make_first_share(void* table, void (*destroy)(void*));

/// Makes the caller an owner of `table`, beside any that it has. Null gives null.
template <class TABLE, class DELETER = std::default_delete<TABLE>>
std::shared_ptr<TABLE> nivra_own(TABLE* table) {
    const auto destroy = [](void* last) { DELETER{}(static_cast<TABLE*>(last)); };
    std::shared_ptr<void> share = nivra_find_share(table);
    if (table && !share)
        share = nivra_make_first_share(table, destroy);
    return {share, table};
}

/// Joins the owners of `table` if it has any; otherwise the result only points to it.
template <class TABLE>
std::shared_ptr<TABLE> nivra_share_or_borrow(TABLE* table) {
    return {nivra_find_share(table), table};
}

/// The table, made first if there is none.
template <class TABLE>
TABLE& nivra_made_on_first_use(std::shared_ptr<TABLE>& table) {
    if (!table)
        table = nivra_own(new TABLE());
    return *table;
}
