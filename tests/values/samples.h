/// Short ways to build values, constraints and ports. A raw pointer is for handing to an owner.
#pragma once

#include "nivra_port_info.h"

#include <memory>
#include <vector>

inline NIVRA_VALUE* bit(unsigned int flags = 0) {
    NIVRA_VALUE* const value = new NIVRA_SGATE_VALUE();
    value->set_flags(flags);
    return value;
}

// Entries may be null. The aggregate takes over the others, so the caller must not delete them.
inline NIVRA_AGGREGATE_VALUE* aggregate(std::vector<NIVRA_VALUE*> entries, unsigned int flags = 0) {
    auto* const value = new NIVRA_AGGREGATE_VALUE(entries);
    value->set_flags(flags);
    return value;
}

inline NIVRA_AGGREGATE_VALUE* bits(int count) {
    std::vector<NIVRA_VALUE*> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(bit());
    return aggregate(entries);
}

inline NIVRA_CONSTRAINT* logic() {
    return new NIVRA_LOGIC_CONSTRAINT(4);
}

// The bounds stay -3 and 9 whatever the width, so a test can tell a result that comes from the
// width from one that comes from the range.
inline NIVRA_CONSTRAINT* integer(int width) {
    return new NIVRA_INTEGER_CONSTRAINT(-3, 9, width);
}

/// Its direction follows its bounds.
inline NIVRA_CONSTRAINT* array(int left, int right, NIVRA_CONSTRAINT* element, bool packed = true) {
    // array(7, 2, ...) descends and array(0, 2, ...) ascends; equal bounds count as descending.
    return new NIVRA_ARRAY_CONSTRAINT(left, right, left < right, element, packed);
}

inline NIVRA_CONSTRAINT* record(const std::vector<NIVRA_CONSTRAINT*>& fields,
                                const std::vector<std::string>& names, bool packed = false) {
    return new NIVRA_RECORD_CONSTRAINT(fields, names, packed);
}

// The pointer's static type decides T. Name it, as in own<NIVRA_VALUE>(...), where a base type is
// wanted.
template <class T>
std::unique_ptr<T> own(T* object) {
    return std::unique_ptr<T>(object);
}

/// A port list with an object of every concrete class, and with null entries.
inline std::unique_ptr<NIVRA_PORT_LIST> ports_of_every_class() {
    NIVRA_CONSTRAINT* const count = integer(5);
    count->set_signed();
    NIVRA_CONSTRAINT* const state = new NIVRA_ENUM_CONSTRAINT({"idle", "busy"}, {"01"}, 2, true);
    // Four fields share one name on purpose: the two lists are stored with their own counts.
    NIVRA_CONSTRAINT* const type =
        record({array(7, 2, logic()), count, state, new NIVRA_OPEN_CONSTRAINT()}, {"data"}, true);

    auto ports = std::make_unique<NIVRA_PORT_LIST>(true, false);
    // The flags have the top bit set, so a transfer as a signed int shows them as -2.
    ports->add_port(new NIVRA_PORT("bus", NIVRA_PORT_OUTPUT, type, true,
                                   aggregate({nullptr, bit(0xFFFFFFFE)}, 6)));
    ports->add_port(nullptr);
    return ports;
}
