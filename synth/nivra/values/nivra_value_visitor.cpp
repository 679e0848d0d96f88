#include "nivra_value.h"

#include "nivra_constraint.h"
#include "platform/memory.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// How many of `count` entries `constraint` has no room for.
std::size_t surplus_entries(std::size_t count, const NIVRA_CONSTRAINT& constraint) {
    const auto room = static_cast<std::size_t>(std::max(constraint.num_elements(), 0));
    return count - std::min(count, room);
}

/// The indices in the names of an aggregate's entries. They are wider than the names show, so that
/// counting past the end of the 32-bit range does not overflow.
struct INDICES {
    std::int64_t first = 0;
    std::int64_t step = 0;
};

INDICES indices_of(const NIVRA_CONSTRAINT& constraint) {
    if (constraint.type() == NIVRA_CT_INTEGER)
        return {std::int64_t{constraint.num_elements()} - 1, -1};
    return {constraint.left(), constraint.left() < constraint.right() ? 1 : -1};
}

template <class VALUE>
void apply_all(const std::vector<NIVRA_VALUE_OP*>& ops, VALUE& value) {
    for (NIVRA_VALUE_OP* op : ops)
        (*op)(value);
}

} // namespace

NIVRA_VALUE_VISITOR::NIVRA_VALUE_VISITOR(const std::string& object_name,
                                         const NIVRA_CONSTRAINT* constraint)
    : m_object_name(object_name), m_constraint(constraint) {}

NIVRA_VALUE_VISITOR::~NIVRA_VALUE_VISITOR() = default;

void NIVRA_VALUE_VISITOR::visit(NIVRA_VALUE& value) {
    value.accept(*this);
}

void NIVRA_VALUE_VISITOR::visit(const NIVRA_VALUE& value) {
    value.accept(*this);
}

void NIVRA_VALUE_VISITOR::visit(NIVRA_AGGREGATE_VALUE& aggregate) {
    if (!m_stopped)
        walk(aggregate.container(), /*fields_lift_stop=*/true);
}

void NIVRA_VALUE_VISITOR::visit(const NIVRA_AGGREGATE_VALUE& aggregate) {
    walk(aggregate.container(), /*fields_lift_stop=*/false);
}

void NIVRA_VALUE_VISITOR::walk(const std::vector<NIVRA_VALUE*>& entries, bool fields_lift_stop) {
    if (!m_constraint) {
        for (NIVRA_VALUE* entry : entries)
            if (entry)
                entry->accept(*this);
        return;
    }

    std::string name = m_object_name;
    const NIVRA_CONSTRAINT& whole = *m_constraint;
    const std::size_t surplus = surplus_entries(entries.size(), whole);

    if (const auto* fields = whole.elements()) {
        for (std::size_t i = 0; surplus + i < entries.size(); ++i) {
            if (fields_lift_stop)
                start();
            if (NIVRA_VALUE* entry = entries[surplus + i]) {
                m_constraint = fields->at(i);
                MEM_DETAIL::stl_raw_sprintf(m_object_name, "%s.%s", name.c_str(),
                                            whole.names()->at(i).c_str());
                entry->accept(*this);
            }
        }
    } else {
        auto [index, step] = indices_of(whole);
        m_constraint = whole.element();
        for (std::size_t i = surplus; i < entries.size(); ++i, index += step) {
            if (NIVRA_VALUE* entry = entries[i]) {
                MEM_DETAIL::stl_raw_sprintf(m_object_name, "%s[%d]", name.c_str(),
                                            static_cast<int>(index));
                entry->accept(*this);
            }
        }
    }

    m_constraint = &whole;
    m_object_name = std::move(name);
}

void NIVRA_VALUE_OP::operator()(NIVRA_VALUE& /*value*/) {}

void NIVRA_VALUE_OP::operator()(NIVRA_AGGREGATE_VALUE& /*aggregate*/) {}

void NIVRA_VALUE_OP::operator()(NIVRA_SGATE_VALUE& /*bit*/) {}

void NIVRA_MOVE_COMMON_VALUE_FLAGS::operator()(NIVRA_AGGREGATE_VALUE& aggregate) {
    std::optional<unsigned int> common;
    for (const NIVRA_VALUE* entry : aggregate.container())
        if (entry)
            common = common.value_or(~0U) & entry->flags();

    aggregate.set_flags(common.value_or(0));
    for (NIVRA_VALUE* entry : aggregate.container())
        if (entry)
            entry->clear_flag(aggregate.flags());
}

void NIVRA_CLEAR_VALUE_FLAGS::operator()(NIVRA_VALUE* value) {
    if (value)
        value->clear_flag(m_mask);
}

NIVRA_VALUE_OP_VISITOR::NIVRA_VALUE_OP_VISITOR(const std::string& object_name,
                                               const NIVRA_CONSTRAINT* constraint)
    : NIVRA_VALUE_VISITOR(object_name, constraint) {}

NIVRA_VALUE_OP_VISITOR::~NIVRA_VALUE_OP_VISITOR() = default;

void NIVRA_VALUE_OP_VISITOR::visit(NIVRA_VALUE& value) {
    value.accept(*this);
}

void NIVRA_VALUE_OP_VISITOR::visit(NIVRA_AGGREGATE_VALUE& aggregate) {
    if (m_recurse_before_apply) {
        NIVRA_VALUE_VISITOR::visit(aggregate);
        apply_all(m_ops, aggregate);
    } else {
        apply_all(m_ops, aggregate);
        NIVRA_VALUE_VISITOR::visit(aggregate);
    }
}

void NIVRA_VALUE_OP_VISITOR::visit(NIVRA_SGATE_VALUE& bit) {
    apply_all(m_ops, bit);
}
