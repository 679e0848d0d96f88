/// Type constraints: the shape of a design object's type, as a front end elaborated it.
#pragma once

#include "nivra_export.h"
#include "platform/persistence.h"

#include <string>
#include <vector>

enum NIVRA_CONSTRAINT_ENUM {
    NIVRA_CT_ARRAY = 0,
    NIVRA_CT_RECORD = 1,
    NIVRA_CT_LOGIC = 2,
    NIVRA_CT_INTEGER = 3,
    NIVRA_CT_ENUM = 4,
    NIVRA_CT_OPEN = 5,
};

/// The base of the six kinds. Every kind answers every query; the bodies here are the answers of a
/// kind that the query does not concern. What a query points to lives as long as the constraint.
///
/// Counts and indices are 32-bit: a result that does not fit wraps around, and may be negative.
class NIVRA_EXPORT NIVRA_CONSTRAINT : public PDB_VIRTUAL_OBJECT {
public:
    NIVRA_CONSTRAINT() = default;
    ~NIVRA_CONSTRAINT() override;
    NIVRA_CONSTRAINT(const NIVRA_CONSTRAINT&) = delete;
    NIVRA_CONSTRAINT& operator=(const NIVRA_CONSTRAINT&) = delete;

    PDB_ABSTRACT_CLASS(NIVRA_CONSTRAINT, PDB_HDB_SEG_BASE);

    virtual NIVRA_CONSTRAINT_ENUM type() const = 0;

    /// How many states a logic bit has.
    virtual int num_states() const { return -1; }

    /// How many levels in a row, from this one inwards, are unpacked, or packed.
    virtual int num_unpacked() const { return 0; }
    virtual int num_packed() const { return 0; }
    virtual bool is_packed() const { return false; }
    virtual bool is_unpacked() const { return false; }

    /// The range as it was written, and its declared direction.
    virtual int left() const { return -1; }
    virtual int right() const { return -1; }
    virtual bool ascending() const { return false; }
    virtual bool null_range() const { return false; }

    /// How many entries a value of this type has at its top level.
    virtual int num_elements() const { return 1; }
    virtual int total_bits() const = 0;

    /// An array's element type, and the index of its `i`th element from the left.
    virtual const NIVRA_CONSTRAINT* element() const { return nullptr; }
    virtual int index_at(int /*i*/) const { return -1; }

    /// A record's field types, which may be null, and their names.
    virtual const std::vector<NIVRA_CONSTRAINT*>* elements() const { return nullptr; }
    virtual const std::vector<std::string>* names() const { return nullptr; }

    /// An enumeration's literals, and their encodings as text.
    virtual const std::vector<std::string>* enums() const { return nullptr; }
    virtual const std::vector<std::string>* encodings() const { return nullptr; }
    virtual bool is_onehot() const { return false; }

    bool is_signed() const { return m_is_signed; }
    void set_signed() { m_is_signed = true; }

private:
    bool m_is_signed = false;
};

/// An unconstrained type.
class NIVRA_EXPORT NIVRA_OPEN_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    NIVRA_OPEN_CONSTRAINT() = default;

    PDB_VIRTUAL_CLASS(NIVRA_OPEN_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;
    int total_bits() const override { return 0; }
};

/// The integers from `left` to `right`, held in `bits` bits. Its elements are those bits.
class NIVRA_EXPORT NIVRA_INTEGER_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    NIVRA_INTEGER_CONSTRAINT(int left, int right, int bits);

    PDB_VIRTUAL_CLASS(NIVRA_INTEGER_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;
    int num_packed() const override { return 1; }
    int left() const override { return m_left; }
    int right() const override { return m_right; }
    int num_elements() const override { return m_bits; }
    int total_bits() const override { return m_bits; }

private:
    NIVRA_INTEGER_CONSTRAINT() = default;

    int m_left = 0;
    int m_right = 0;
    int m_bits = 1;
};

/// A single bit.
class NIVRA_EXPORT NIVRA_LOGIC_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    explicit NIVRA_LOGIC_CONSTRAINT(int num_states);

    PDB_VIRTUAL_CLASS(NIVRA_LOGIC_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;
    int num_states() const override { return m_num_states; }
    int total_bits() const override { return 1; }

private:
    NIVRA_LOGIC_CONSTRAINT() = default;

    int m_num_states = 2;
};

/// An array indexed from `left` to `right`.
class NIVRA_EXPORT NIVRA_ARRAY_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    /// Takes ownership of `element`. A null one counts as a single bit.
    NIVRA_ARRAY_CONSTRAINT(int left, int right, bool ascending, const NIVRA_CONSTRAINT* element,
                           bool packed);
    ~NIVRA_ARRAY_CONSTRAINT() override;

    PDB_VIRTUAL_CLASS(NIVRA_ARRAY_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;
    int num_unpacked() const override;
    int num_packed() const override;
    bool is_packed() const override { return m_packed; }
    bool is_unpacked() const override { return !m_packed; }
    int left() const override { return m_left; }
    int right() const override { return m_right; }
    bool ascending() const override { return m_ascending; }

    /// Whether the bounds run against the declared direction, here or in the element type. Such an
    /// array has no elements.
    bool null_range() const override;
    int num_elements() const override;
    int total_bits() const override;
    const NIVRA_CONSTRAINT* element() const override { return m_element; }

    /// Counts up when `left() < right()`, else down, whatever the declared direction. `i` may lie
    /// outside the range.
    int index_at(int i) const override;

private:
    NIVRA_ARRAY_CONSTRAINT() = default;

    int m_left = 0;
    int m_right = 0;
    const NIVRA_CONSTRAINT* m_element = nullptr;
    bool m_packed = false;
    bool m_ascending = true;
};

/// A record of named fields.
class NIVRA_EXPORT NIVRA_RECORD_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    /// Takes ownership of the constraints in `elements`; a null one is a field of no bits. `names`
    /// matches it index for index.
    NIVRA_RECORD_CONSTRAINT(const std::vector<NIVRA_CONSTRAINT*>& elements,
                            const std::vector<std::string>& names, bool packed);
    ~NIVRA_RECORD_CONSTRAINT() override;

    PDB_VIRTUAL_CLASS(NIVRA_RECORD_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;

    /// The levels of the fields are not counted.
    int num_packed() const override { return m_packed ? 1 : 0; }
    bool is_packed() const override { return m_packed; }
    bool is_unpacked() const override { return !m_packed; }

    /// A packed record is a range of bits from `total_bits() - 1` down to 0; another, from 0 to 0.
    int left() const override;
    int right() const override { return 0; }
    int num_elements() const override { return static_cast<int>(m_elements.size()); }
    int total_bits() const override;
    const std::vector<NIVRA_CONSTRAINT*>* elements() const override { return &m_elements; }
    const std::vector<std::string>* names() const override { return &m_names; }

private:
    NIVRA_RECORD_CONSTRAINT() = default;

    std::vector<NIVRA_CONSTRAINT*> m_elements;
    std::vector<std::string> m_names;
    bool m_packed = false;
};

/// An enumeration. It is one element, however many bits encode it.
class NIVRA_EXPORT NIVRA_ENUM_CONSTRAINT : public NIVRA_CONSTRAINT {
public:
    NIVRA_ENUM_CONSTRAINT(const std::vector<std::string>& enums,
                          const std::vector<std::string>& encodings, int bits, bool onehot);

    PDB_VIRTUAL_CLASS(NIVRA_ENUM_CONSTRAINT, PDB_HDB_SEG_BASE);

    NIVRA_CONSTRAINT_ENUM type() const override;
    int total_bits() const override { return m_bits; }
    const std::vector<std::string>* enums() const override { return &m_enums; }
    const std::vector<std::string>* encodings() const override { return &m_encodings; }
    bool is_onehot() const override { return m_onehot; }

private:
    NIVRA_ENUM_CONSTRAINT() = default;

    std::vector<std::string> m_enums;
    std::vector<std::string> m_encodings;
    int m_bits = 0;
    bool m_onehot = false;
};
