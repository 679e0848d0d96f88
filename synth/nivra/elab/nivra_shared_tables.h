/// Joint ownership of the tables that contexts and clone records pass around as raw pointers.
///
/// Two holders may come by one table separately, and a table that was only borrowed may be given to
/// a record later. So every holder takes a share, found by the table's address, and whether the
/// last share frees the table is settled apart from that.
#pragma once

#include "nivra_elaborate_info.h"

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

/// How a table is freed, with what must be remembered for that.
template <class TABLE>
struct NIVRA_DISPOSAL {
    void dispose_of(TABLE* table) const { delete table; }
};

template <>
struct NIVRA_DISPOSAL<std::list<PARAM_OPTION_SET*>> {
    /// Frees the records and their texts too.
    void dispose_of(std::list<PARAM_OPTION_SET*>* list) const;
};

template <>
struct NIVRA_DISPOSAL<std::list<NIVRA_ASGN_TYPE>> {
    /// Frees the locations that were never handed out too. With cloning on, a list that the caller
    /// may free is left alone.
    void dispose_of(std::list<NIVRA_ASGN_TYPE>* list) const;

    int clone_records = 0;        ///< How many hold the list now.
    std::size_t handed_out = 0;   ///< The length of the list when the last of them went.
    bool exported = false;        ///< Every location is the caller's, those still to come included.
    bool caller_may_free = false; ///< Exported, and no record or second set-up took it since.
};

/// What all holders of one table share.
template <class TABLE>
class NIVRA_SHARED_TABLE : public NIVRA_DISPOSAL<TABLE> {
public:
    /// A share in `table`, which is not null. At first nobody here owns it.
    static std::shared_ptr<NIVRA_SHARED_TABLE> of(TABLE* table) {
        std::weak_ptr<NIVRA_SHARED_TABLE>& known = by_address()[table];
        std::shared_ptr<NIVRA_SHARED_TABLE> share = known.lock();
        if (!share)
            known = share = std::make_shared<NIVRA_SHARED_TABLE>(table);
        return share;
    }

    explicit NIVRA_SHARED_TABLE(TABLE* table) : m_table(table) {}
    NIVRA_SHARED_TABLE(const NIVRA_SHARED_TABLE&) = delete;
    NIVRA_SHARED_TABLE& operator=(const NIVRA_SHARED_TABLE&) = delete;

    ~NIVRA_SHARED_TABLE() {
        by_address().erase(m_table);
        if (m_owned)
            this->dispose_of(m_table);
    }

    /// From now on the last share disposes of the table.
    void set_owned() { m_owned = true; }

private:
    static auto& by_address() {
        // Never destroyed, since a host's static context or record may be the last thing to go.
        static auto* const tables =
            new std::unordered_map<TABLE*, std::weak_ptr<NIVRA_SHARED_TABLE>>();
        return *tables;
    }

    TABLE* m_table = nullptr;
    bool m_owned = false;
};

using NIVRA_SHARED_ASSIGNMENTS = NIVRA_SHARED_TABLE<std::list<NIVRA_ASGN_TYPE>>;

/// A share that keeps `table` alive if it is, or comes to be, owned here. Null gives null.
template <class TABLE>
std::shared_ptr<TABLE> nivra_share(TABLE* table) {
    return {table ? NIVRA_SHARED_TABLE<TABLE>::of(table) : nullptr, table};
}

/// The same, and from now on the last share frees the table.
template <class TABLE>
std::shared_ptr<TABLE> nivra_own(TABLE* table) {
    std::shared_ptr<TABLE> share = nivra_share(table);
    if (table)
        NIVRA_SHARED_TABLE<TABLE>::of(table)->set_owned();
    return share;
}

/// nivra_own for a clone record, through which the caller can reach the locations in the list.
std::shared_ptr<void> nivra_own_for_record(std::list<NIVRA_ASGN_TYPE>* list);

/// The table, made first if there is none.
template <class TABLE>
TABLE& nivra_made_on_first_use(std::shared_ptr<TABLE>& table) {
    if (!table) {
        auto made = std::make_unique<TABLE>();
        table = nivra_own(made.get());
        static_cast<void>(made.release());
    }
    return *table;
}
