#pragma once

#include "platform/general.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

/// Narrows the search of one table by name. The table only grows, and its objects keep their names.
/// Each search first takes in what was added since the last, so nobody has to announce an addition.
class DB_NAME_INDEX {
public:
    /// In ascending order, the positions in `table` of all objects that may have that name, in any
    /// case; the caller compares. `getters` yield an object's names, and are the same at each call.
    template <class TABLE, class... GETTERS>
    const std::vector<std::size_t>& find(const TABLE& table, const std::string& name,
                                         GETTERS... getters) {
        for (; m_objects_seen < table.size(); ++m_objects_seen)
            (add(std::invoke(getters, table[m_objects_seen]), m_objects_seen), ...);

        static const std::vector<std::size_t> none;
        const auto entry = m_positions.find(key_of(name));
        return entry == m_positions.end() ? none : entry->second;
    }

private:
    /// Ends at a NUL, as the comparisons of C strings do.
    static std::string key_of(const std::string& name) {
        std::string key = name.substr(0, name.find('\0'));
        gen_tolower(key);
        return key;
    }

    void add(const std::string& name, std::size_t position) {
        std::vector<std::size_t>& positions = m_positions[key_of(name)];
        if (positions.empty() || positions.back() != position)
            positions.push_back(position);
    }

    std::unordered_map<std::string, std::vector<std::size_t>> m_positions;
    std::size_t m_objects_seen = 0;
};
