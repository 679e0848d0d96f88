/// What the serializer of a persistent class is written with:
///
///     PDB_BRACKET(segment, *this)
///         .base<SHAPE>("SHAPE", 21)
///         .field("m_corners", 22, m_corners)
///         .close();
#pragma once

#include "platform/message.h"
#include "platform/persistence.h"

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

/// A collection of this many entries or more is reported, and transferred all the same.
constexpr unsigned int PDB_MAX_COLLECTION_SIZE = 0xEFFFFFFF;

/// Tells the segment which field comes next.
inline void pdb_name_field(PDB_ANY_SEG_BASE& segment, const char* name, int line) {
    segment.set_field_name(name);
    segment.set_line(line);
}

/// Transfers the fields that CLASS contributes to an object, between its construction and `close`.
template <class SEGMENT, class CLASS>
class PDB_BRACKET {
public:
    PDB_BRACKET(SEGMENT& segment, CLASS& object) : m_segment(segment), m_object(object) {
        m_segment.begin_object(CLASS::pdb_thunk(), &m_object);
    }

    /// Runs the serializer of a base class.
    template <class BASE>
    [[nodiscard]] PDB_BRACKET& base(const char* name, int line) {
        pdb_name_field(m_segment, name, line);
        static_cast<BASE&>(m_object) << m_segment;
        return *this;
    }

    /// Transfers an int, a bool, a 32-bit enumeration (as unsigned), a string, an owning pointer to
    /// a persistent object, or a vector of strings or of such pointers.
    template <class FIELD>
    [[nodiscard]] PDB_BRACKET& field(const char* name, int line, FIELD& value) {
        pdb_name_field(m_segment, name, line);
        transfer(value);
        return *this;
    }

    /// Not left to a destructor: a segment that has thrown is not called again.
    void close() { m_segment.end_object(); }

private:
    static constexpr int ENTRY_LINE = 85;

    /// Stores only a change, since an object that is being written may be const.
    template <class FIELD>
    static void keep(FIELD& value, FIELD transferred) {
        if (value != transferred)
            value = transferred;
    }

    void transfer(int& value) { m_segment.transfer_int(&value); }
    void transfer(bool& value) { keep(value, m_segment.transfer_bool(value)); }

    template <class ENUM, class = std::enable_if_t<std::is_enum_v<ENUM>>>
    void transfer(ENUM& value) {
        auto number = static_cast<unsigned int>(value);
        m_segment.transfer_unsigned(&number);
        keep(value, static_cast<ENUM>(number));
    }

    void transfer(std::string& text) {
        if (text.size() >= INT_MAX)
            MSG_INTERNAL_ERROR::report(
                "str.size() < static_cast<unsigned int>((STL_NUMERIC_LIMITS(int)::max)())",
                CLASS::pdb_thunk()->module(), __FILE__, __LINE__);
        auto length = static_cast<unsigned int>(text.size());
        m_segment.transfer_unsigned(&length);
        m_segment.transfer_characters(length, &text);
    }

    template <class TARGET>
    void transfer(TARGET*& pointer) {
        static_assert(PDB_HAS_OWN_THUNK<TARGET>);

        void* address = const_cast<std::remove_const_t<TARGET>*>(pointer);
        m_segment.transfer_pointer(&address, TARGET::pdb_thunk());
        keep(pointer, static_cast<TARGET*>(address));
    }

    template <class ENTRY>
    void transfer(std::vector<ENTRY>& entries) {
        static_assert(std::is_pointer_v<ENTRY> || std::is_same_v<ENTRY, std::string>);

        if (entries.size() > UINT_MAX)
            pdb_internal_error("stsize <= UINT_MAX");
        auto count = static_cast<unsigned int>(entries.size());
        m_segment.transfer_unsigned(&count);
        if (count >= PDB_MAX_COLLECTION_SIZE)
            pdb_internal_error("size < PDB_MAX_COLLECTION_SIZE");

        m_segment.begin_collection();
        if (m_segment.is_reading())
            entries.resize(count);
        m_segment.set_field_name("Val");
        m_segment.set_element_index(0);

        // Counted here, since a collection inside an entry resets the segment's index.
        unsigned int index = 0;
        for (ENTRY& entry : entries) {
            pdb_name_field(m_segment, "val", ENTRY_LINE);
            transfer(entry);
            m_segment.set_element_index(static_cast<int>(++index));
        }
        m_segment.set_element_index(PDB_ANY_SEG_BASE::NO_ELEMENT);
        m_segment.end_collection();
    }

    SEGMENT& m_segment;
    CLASS& m_object;
};
