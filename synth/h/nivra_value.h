/// Values: the contents of a design object as a tree of bits, and the visitors that walk it.
#pragma once

#include "nivra_export.h"
#include "platform/persistence.h"

#include <cstdint>
#include <string>
#include <vector>

class CDB_SGATE_ITERM;
class CDB_SGATE_OTERM;
class NIVRA_CONSTRAINT;
class NIVRA_VALUE_VISITOR;

enum NIVRA_VALUE_TYPE_ENUM { NIVRA_VT_AGGREGATE = 0, NIVRA_VT_SGATE = 1 };

/// A node of the tree. Its flag word starts at 0; what the bits mean is the front end's affair.
class NIVRA_EXPORT NIVRA_VALUE : public PDB_VIRTUAL_OBJECT {
public:
    ~NIVRA_VALUE() override;

    PDB_ABSTRACT_CLASS(NIVRA_VALUE, PDB_ANY_SEG_BASE);

    /// A deep copy, which the caller owns.
    virtual NIVRA_VALUE* clone() const = 0;
    virtual NIVRA_VALUE_TYPE_ENUM type() const = 0;
    virtual std::uint64_t total_bits() const = 0;

    /// Calls the overload of `visit` for this value's class.
    virtual void accept(NIVRA_VALUE_VISITOR& visitor) = 0;
    virtual void accept(NIVRA_VALUE_VISITOR& visitor) const = 0;

    unsigned int flags() const { return m_flags; }
    void set_flags(unsigned int word) { m_flags = word; }
    void set_flag(unsigned int mask) { m_flags |= mask; }
    void clear_flag(unsigned int mask) { m_flags &= ~mask; }

    /// Whether any bit of `mask` is set.
    bool test_flag(unsigned int mask) const { return (m_flags & mask) != 0; }

protected:
    NIVRA_VALUE() = default;
    NIVRA_VALUE(const NIVRA_VALUE&) = default;
    NIVRA_VALUE& operator=(const NIVRA_VALUE&) = default;

private:
    unsigned int m_flags = 0;
};

/// An ordered list of values, which it owns. An entry may be null; every operation passes over it.
class NIVRA_EXPORT NIVRA_AGGREGATE_VALUE : public NIVRA_VALUE {
public:
    NIVRA_AGGREGATE_VALUE() = default;

    /// Takes ownership of the values, and leaves the vector as it is.
    explicit NIVRA_AGGREGATE_VALUE(std::vector<NIVRA_VALUE*>& values);

    /// Clones every entry.
    NIVRA_AGGREGATE_VALUE(const NIVRA_AGGREGATE_VALUE& other);
    NIVRA_AGGREGATE_VALUE& operator=(const NIVRA_AGGREGATE_VALUE&) = delete;
    ~NIVRA_AGGREGATE_VALUE() override;

    PDB_VIRTUAL_CLASS(NIVRA_AGGREGATE_VALUE, PDB_ANY_SEG_BASE);

    NIVRA_VALUE* clone() const override;
    NIVRA_VALUE_TYPE_ENUM type() const override { return NIVRA_VT_AGGREGATE; }
    std::uint64_t total_bits() const override;
    void accept(NIVRA_VALUE_VISITOR& visitor) override;
    void accept(NIVRA_VALUE_VISITOR& visitor) const override;

    /// The entries themselves. The aggregate owns what is put in, and the caller what is taken out.
    std::vector<NIVRA_VALUE*>& container() { return m_values; }
    const std::vector<NIVRA_VALUE*>& container() const { return m_values; }

private:
    std::vector<NIVRA_VALUE*> m_values;
};

/// One bit, and the netlist terminals that carry it. The terminals are borrowed and may be null.
/// They are not stored: a reloaded value has none.
class NIVRA_EXPORT NIVRA_SGATE_VALUE : public NIVRA_VALUE {
public:
    explicit NIVRA_SGATE_VALUE(CDB_SGATE_ITERM* iterm = nullptr, CDB_SGATE_OTERM* oterm = nullptr)
        : m_iterm(iterm), m_oterm(oterm) {}

    PDB_VIRTUAL_CLASS(NIVRA_SGATE_VALUE, PDB_ANY_SEG_BASE);

    NIVRA_VALUE* clone() const override;
    NIVRA_VALUE_TYPE_ENUM type() const override { return NIVRA_VT_SGATE; }
    std::uint64_t total_bits() const override { return 1; }
    void accept(NIVRA_VALUE_VISITOR& visitor) override;
    void accept(NIVRA_VALUE_VISITOR& visitor) const override;

    CDB_SGATE_ITERM* iterm() const { return m_iterm; }
    CDB_SGATE_OTERM* oterm() const { return m_oterm; }

private:
    CDB_SGATE_ITERM* m_iterm = nullptr;
    CDB_SGATE_OTERM* m_oterm = nullptr;
};

/// Walks a value in step with its type constraint, and gives each entry a name such as `r.f[2].g`.
///
/// Derive from it, override the overloads of interest (`using NIVRA_VALUE_VISITOR::visit;` keeps
/// the others in sight), construct it with the object's name and constraint, and `visit` the value.
/// An override adds no entries to, and removes none from, an aggregate that the walk is inside.
class NIVRA_EXPORT NIVRA_VALUE_VISITOR {
public:
    virtual ~NIVRA_VALUE_VISITOR();

    /// These two hand the value to the overload for its class.
    virtual void visit(NIVRA_VALUE& value);
    virtual void visit(const NIVRA_VALUE& value);

    /// Visits the entries in order, unless stopped, and then restores the name and constraint.
    ///
    /// A record's entries are named after its fields, an integer's from its top bit down, and all
    /// others by index from `left()`; without a constraint they keep the aggregate's name. Entries
    /// beyond the constraint's `num_elements()` are passed over from the front. A record with too
    /// few names throws `std::out_of_range`, and nothing is restored.
    virtual void visit(NIVRA_AGGREGATE_VALUE& aggregate);

    /// The same walk, but it neither heeds nor lifts a stop. Only this level is const: the entries
    /// reach the non-const overloads.
    virtual void visit(const NIVRA_AGGREGATE_VALUE& aggregate);

    virtual void visit(NIVRA_SGATE_VALUE& /*bit*/) {}
    virtual void visit(const NIVRA_SGATE_VALUE& /*bit*/) {}

    /// The name and the constraint, which may be null, of the value being visited.
    const std::string& object_name() const { return m_object_name; }
    const NIVRA_CONSTRAINT* constraint() const { return m_constraint; }

    /// Keeps the walk out of further aggregates, until `start` or the next field of an enclosing
    /// record. The remaining bits of the aggregates already entered are still visited.
    void stop() { m_stopped = true; }
    void start() { m_stopped = false; }

protected:
    /// `constraint` is borrowed.
    explicit NIVRA_VALUE_VISITOR(const std::string& object_name = std::string(),
                                 const NIVRA_CONSTRAINT* constraint = nullptr);

private:
    void walk(const std::vector<NIVRA_VALUE*>& entries, bool fields_lift_stop);

    std::string m_object_name;
    const NIVRA_CONSTRAINT* m_constraint = nullptr;
    bool m_stopped = false;
};

/// Something to do to one value; a NIVRA_VALUE_OP_VISITOR does it to a whole tree. The destructor
/// is not virtual, so never delete an operation through this class.
class NIVRA_EXPORT NIVRA_VALUE_OP {
public:
    virtual void operator()(NIVRA_VALUE& value);
    virtual void operator()(NIVRA_AGGREGATE_VALUE& aggregate);
    virtual void operator()(NIVRA_SGATE_VALUE& bit);
};

/// Moves the flags that all entries of an aggregate share up to the aggregate, whose own flags they
/// replace. It looks at one level; a visitor that recurses first carries them up a whole tree.
class NIVRA_EXPORT NIVRA_MOVE_COMMON_VALUE_FLAGS : public NIVRA_VALUE_OP {
public:
    void operator()(NIVRA_VALUE& /*value*/) override {}
    void operator()(NIVRA_AGGREGATE_VALUE& aggregate) override;
    void operator()(NIVRA_SGATE_VALUE& /*bit*/) override {}
};

/// Clears the bits of a mask from a value's own flags, not from those of its entries.
class NIVRA_EXPORT NIVRA_CLEAR_VALUE_FLAGS : public NIVRA_VALUE_OP {
public:
    explicit NIVRA_CLEAR_VALUE_FLAGS(unsigned int mask) : m_mask(mask) {}

    void operator()(NIVRA_VALUE& value) override { value.clear_flag(m_mask); }
    void operator()(NIVRA_AGGREGATE_VALUE& aggregate) override { aggregate.clear_flag(m_mask); }
    void operator()(NIVRA_SGATE_VALUE& bit) override { bit.clear_flag(m_mask); }

    /// Does nothing for null.
    void operator()(NIVRA_VALUE* value);

private:
    unsigned int m_mask = 0;
};

/// Applies a list of operations to every value that the walk reaches. A const value at the top
/// receives none, but its entries do.
class NIVRA_EXPORT NIVRA_VALUE_OP_VISITOR : public NIVRA_VALUE_VISITOR {
public:
    explicit NIVRA_VALUE_OP_VISITOR(const std::string& object_name = std::string(),
                                    const NIVRA_CONSTRAINT* constraint = nullptr);
    ~NIVRA_VALUE_OP_VISITOR() override;

    using NIVRA_VALUE_VISITOR::visit;
    void visit(NIVRA_VALUE& value) override;
    void visit(NIVRA_AGGREGATE_VALUE& aggregate) override;
    void visit(NIVRA_SGATE_VALUE& bit) override;

    /// The operations in the order they are applied: borrowed, and not null. Fill it before a walk.
    std::vector<NIVRA_VALUE_OP*>& ops() { return m_ops; }

    /// Whether an aggregate receives the operations after its entries. By default it comes first.
    void recurse_before_apply(bool recurse_first) { m_recurse_before_apply = recurse_first; }

private:
    bool m_recurse_before_apply = false;
    std::vector<NIVRA_VALUE_OP*> m_ops;
};
