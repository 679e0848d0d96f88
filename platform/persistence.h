/// The persistence service: stores trees of objects, and builds them again by class identifier.
///
/// A persistent class derives from PDB_OBJECT or PDB_VIRTUAL_OBJECT, names one of the
/// PDB_*_CLASS macros in its public section, and defines its thunk and its serializer (see
/// persistence_serializer.h). Its persistent base is its first base, so that the two share an
/// address. Hosts need only `write_image` and `read_image`, at the end.
#pragma once

#include "platform/export.h"
#include "platform/memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class PDB_THUNK_INFO;

/// The thunk of a class named in the source, and that of an object's dynamic class.
using PDB_STATIC_THUNK_INFO = PDB_THUNK_INFO;
using PDB_VIRTUAL_THUNK_INFO = PDB_THUNK_INFO;

/// What every segment offers. A segment carries fields to or from an image; each transfer writes
/// the field or reads into it, so one serializer serves both directions. A transfer may throw.
class PLATFORM_EXPORT PDB_ANY_SEG_BASE {
public:
    /// The element index outside a collection.
    static constexpr int NO_ELEMENT = -1;

    virtual ~PDB_ANY_SEG_BASE();
    PDB_ANY_SEG_BASE(const PDB_ANY_SEG_BASE&) = delete;
    PDB_ANY_SEG_BASE& operator=(const PDB_ANY_SEG_BASE&) = delete;

    /// The bracket around the fields that one class contributes to an object.
    virtual void begin_object(const PDB_STATIC_THUNK_INFO* thunk, void* object) = 0;
    virtual void end_object() = 0;

    virtual void transfer_int(int* field) = 0;
    virtual void transfer_unsigned(unsigned int* field) = 0;

    /// Answers the value that the field is to have.
    virtual bool transfer_bool(bool value) = 0;

    /// `length` has just gone through `transfer_unsigned`.
    virtual void transfer_characters(unsigned int length, std::string* field) = 0;

    /// Transfers the object, of `base` or a class derived from it, or null. An object that is read
    /// is new, and the field's owner deletes it.
    virtual void transfer_pointer(void** field, const PDB_STATIC_THUNK_INFO* base) = 0;

    /// The bracket around a collection, whose count has just gone through `transfer_unsigned`.
    virtual void begin_collection() = 0;
    virtual void end_collection() = 0;

    bool is_reading() const { return m_reading; }

    /// What is being transferred, as the serializer tells it before each transfer.
    const char* field_name() const { return m_field_name; }
    int line() const { return m_line; }
    int element_index() const { return m_element_index; }
    void set_field_name(const char* name) { m_field_name = name; }
    void set_line(int line) { m_line = line; }
    void set_element_index(int index) { m_element_index = index; }

protected:
    explicit PDB_ANY_SEG_BASE(bool reading) : m_reading(reading) {}

private:
    const char* m_field_name = "";
    int m_line = 0;
    int m_element_index = NO_ELEMENT;
    bool m_reading = false;
};

/// What a serializer takes. BASE says in which segments its class may be stored.
template <class BASE>
class PDB_SEGMENT_TEMPLATE : public BASE {
protected:
    using BASE::BASE;
};

/// A segment of the hierarchy database. It also takes whatever any segment takes.
class PDB_HDB_SEG_BASE : public PDB_SEGMENT_TEMPLATE<PDB_ANY_SEG_BASE> {
protected:
    using PDB_SEGMENT_TEMPLATE::PDB_SEGMENT_TEMPLATE;
};

/// A segment that takes every class.
class PDB_SEGMENT : public PDB_SEGMENT_TEMPLATE<PDB_HDB_SEG_BASE> {
protected:
    using PDB_SEGMENT_TEMPLATE::PDB_SEGMENT_TEMPLATE;
};

/// Posts a printf-style error message about something that does not fit an image, and returns.
PLATFORM_EXPORT void pdb_internal_error(const char* format, ...) PLATFORM_PRINTF(1, 2);

/// The base of a persistent class without virtual functions.
class PDB_OBJECT {};

/// The base of a persistent class whose objects are stored as their dynamic class.
class PLATFORM_EXPORT PDB_VIRTUAL_OBJECT {
public:
    virtual ~PDB_VIRTUAL_OBJECT();
    virtual void serialize(PDB_SEGMENT& segment) = 0;
    virtual const PDB_VIRTUAL_THUNK_INFO* pdb_thunk_info() const = 0;
    virtual void* pdb_this_ptr() const = 0;

protected:
    PDB_VIRTUAL_OBJECT() = default;
    PDB_VIRTUAL_OBJECT(const PDB_VIRTUAL_OBJECT&) = default;
    PDB_VIRTUAL_OBJECT& operator=(const PDB_VIRTUAL_OBJECT&) = default;
};

/// A class's thunk: all that the service knows of the class. It is registered while it lives.
class PLATFORM_EXPORT PDB_THUNK_INFO {
public:
    /// What a hook takes from the heap is zero-filled, and `delete` (`delete[]` for an array) frees
    /// it. What it takes from `chunks`, which may be null, lasts as long as that allocator.
    struct HOOKS {
        void* (*malloc)(const PDB_THUNK_INFO* thunk, std::size_t size) = nullptr;

        /// Room for one object, which `constructor` then makes.
        void* (*allocate)(const PDB_THUNK_INFO* thunk, MEM_UTILS_CHUNK_ALLOC* chunks) = nullptr;

        /// The first of `count` new objects, which follow their 64-bit count in one block.
        void* (*allocate_array)(const PDB_THUNK_INFO* thunk, std::size_t count,
                                MEM_UTILS_CHUNK_ALLOC* chunks) = nullptr;
        void (*constructor)(void* address) = nullptr;

        /// Frees no memory of the object's own.
        void (*destructor)(void* address) = nullptr;
        void (*serializer)(PDB_SEGMENT& segment, void* address) = nullptr;
        const PDB_VIRTUAL_THUNK_INFO* (*virtual_thunk)(const void* address) = nullptr;
        void* (*this_pointer)(const void* address) = nullptr;
    };

    /// A root class is its own `base`. `class_id` is not 0; `reserved` is false. The last three
    /// say where the class is registered, for reports, and are borrowed.
    PDB_THUNK_INFO(const PDB_THUNK_INFO* base, std::uint32_t class_id, const HOOKS& hooks,
                   bool reserved, bool polymorphic, const std::type_info& type, std::size_t size,
                   const char* module, const char* file, int line);
    ~PDB_THUNK_INFO();
    PDB_THUNK_INFO(const PDB_THUNK_INFO&) = delete;
    PDB_THUNK_INFO& operator=(const PDB_THUNK_INFO&) = delete;

    /// The first thunk registered under `class_id`, or null.
    static const PDB_THUNK_INFO* find(std::uint32_t class_id);

    const PDB_THUNK_INFO* base() const { return m_base; }
    std::uint32_t class_id() const { return m_class_id; }
    const HOOKS& hooks() const { return m_hooks; }
    bool is_polymorphic() const { return m_polymorphic; }
    bool is_abstract() const { return m_abstract; }
    const std::type_info& type() const { return m_type; }
    std::size_t size() const { return m_size; }
    const char* module() const { return m_module; }
    const char* file() const { return m_file; }
    int line() const { return m_line; }

    /// Whether this class is `ancestor` or derives from it.
    bool is_a(const PDB_THUNK_INFO* ancestor) const;

protected:
    static constexpr std::size_t ALIGNMENT = 8;

    static void* allocate_zeroed(const PDB_THUNK_INFO* thunk, std::size_t size);
    static void* allocate_one(const PDB_THUNK_INFO* thunk, MEM_UTILS_CHUNK_ALLOC* chunks);
    static void* allocate_many(const PDB_THUNK_INFO* thunk, std::size_t count,
                               MEM_UTILS_CHUNK_ALLOC* chunks);

    [[noreturn]] static void* refuse_one(const PDB_THUNK_INFO* thunk,
                                         MEM_UTILS_CHUNK_ALLOC* chunks);
    [[noreturn]] static void* refuse_many(const PDB_THUNK_INFO* thunk, std::size_t count,
                                          MEM_UTILS_CHUNK_ALLOC* chunks);
    [[noreturn]] static void refuse_construction(const PDB_THUNK_INFO* thunk);

    void set_abstract() { m_abstract = true; }

private:
    const PDB_THUNK_INFO* m_base = nullptr;
    std::uint32_t m_class_id = 0;
    HOOKS m_hooks;
    bool m_polymorphic = false;
    bool m_abstract = false;
    const std::type_info& m_type;
    std::size_t m_size = 0;
    const char* m_module = nullptr;
    const char* m_file = nullptr;
    int m_line = 0;
};

/// Adds the four hooks that work on an existing object of CLASS to the four that make one.
template <class CLASS>
PDB_THUNK_INFO::HOOKS pdb_complete_hooks(PDB_THUNK_INFO::HOOKS hooks) {
    hooks.destructor = [](void* address) { static_cast<CLASS*>(address)->~CLASS(); };
    hooks.serializer = [](PDB_SEGMENT& segment, void* address) {
        static_cast<CLASS*>(address)->serialize(segment);
    };
    hooks.virtual_thunk = [](const void* address) {
        return static_cast<const CLASS*>(address)->pdb_thunk_info();
    };
    hooks.this_pointer = [](const void* address) {
        return static_cast<const CLASS*>(address)->pdb_this_ptr();
    };
    return hooks;
}

/// The thunk of a class whose objects the service makes. Its default constructor does not throw.
template <class CLASS>
class PDB_CLASS_THUNK : public PDB_THUNK_INFO {
public:
    PDB_CLASS_THUNK(const PDB_THUNK_INFO* base, std::uint32_t class_id, const char* module,
                    const char* file, int line)
        : PDB_THUNK_INFO(
              base, class_id,
              pdb_complete_hooks<CLASS>({allocate_zeroed, allocate_one, allocate_many, construct}),
              false, std::is_polymorphic_v<CLASS>, typeid(CLASS), sizeof(CLASS), module, file,
              line) {
        static_assert(alignof(CLASS) <= ALIGNMENT);
    }

private:
    static void construct(void* address) { new (address) CLASS(); }
};

/// The thunk of a class that is stored only as the base of another. To make one of its objects
/// through a hook is an internal error.
template <class CLASS>
class PDB_ABSTRACT_CLASS_THUNK : public PDB_THUNK_INFO {
public:
    PDB_ABSTRACT_CLASS_THUNK(const PDB_THUNK_INFO* base, std::uint32_t class_id, const char* module,
                             const char* file, int line)
        : PDB_THUNK_INFO(
              base, class_id,
              pdb_complete_hooks<CLASS>({allocate_zeroed, refuse_one, refuse_many, construct}),
              false, std::is_polymorphic_v<CLASS>, typeid(CLASS), sizeof(CLASS), module, file,
              line) {
        set_abstract();
    }

private:
    static void construct(void* /*address*/) { refuse_construction(CLASS::pdb_thunk()); }
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types and keywords.

/// The members of every persistent class. The class defines `s_thunk` and `operator<<`, its
/// serializer; the thunk may use a default constructor that is not public.
#define PDB_CLASS_MEMBERS(CLASS, SEG_BASE, THUNK, OVERRIDE)                                        \
    void serialize(PDB_SEGMENT& segment) OVERRIDE {                                                \
        *this << segment;                                                                          \
    }                                                                                              \
    const PDB_VIRTUAL_THUNK_INFO* pdb_thunk_info() const OVERRIDE {                                \
        return &s_thunk;                                                                           \
    }                                                                                              \
    void* pdb_this_ptr() const OVERRIDE {                                                          \
        return const_cast<CLASS*>(this);                                                           \
    }                                                                                              \
    static const PDB_STATIC_THUNK_INFO* pdb_thunk() {                                              \
        return &s_thunk;                                                                           \
    }                                                                                              \
    void operator<<(PDB_SEGMENT_TEMPLATE<SEG_BASE>& segment);                                      \
    friend THUNK<CLASS>;                                                                           \
    static const THUNK<CLASS> s_thunk

// NOLINTEND(bugprone-macro-parentheses)

/// For a class derived from PDB_OBJECT.
#define PDB_PLAIN_CLASS(CLASS, SEG_BASE) PDB_CLASS_MEMBERS(CLASS, SEG_BASE, PDB_CLASS_THUNK, )

/// For a class derived from PDB_VIRTUAL_OBJECT.
#define PDB_VIRTUAL_CLASS(CLASS, SEG_BASE)                                                         \
    PDB_CLASS_MEMBERS(CLASS, SEG_BASE, PDB_CLASS_THUNK, override)

/// For a class derived from PDB_VIRTUAL_OBJECT that is stored only as the base of another.
#define PDB_ABSTRACT_CLASS(CLASS, SEG_BASE)                                                        \
    PDB_CLASS_MEMBERS(CLASS, SEG_BASE, PDB_ABSTRACT_CLASS_THUNK, override)

/// False for a class that only inherits a thunk: its objects are stored as that base, and come back
/// as that base.
template <class CLASS>
constexpr bool PDB_HAS_OWN_THUNK =
    std::is_same_v<decltype(CLASS::s_thunk), const PDB_CLASS_THUNK<std::remove_const_t<CLASS>>> ||
    std::is_same_v<decltype(CLASS::s_thunk),
                   const PDB_ABSTRACT_CLASS_THUNK<std::remove_const_t<CLASS>>>;

namespace HOST {

/// Why an image cannot be written or read.
class PLATFORM_EXPORT IMAGE_ERROR : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~IMAGE_ERROR() override;
};

/// The most objects that an image holds one inside the other.
constexpr int MAX_IMAGE_DEPTH = 500;

/// The untyped forms of the two templates below. A null `object` throws IMAGE_ERROR.
PLATFORM_EXPORT std::string write_image(const void* object, const PDB_THUNK_INFO* base);
PLATFORM_EXPORT void* read_image(std::string_view image, const PDB_THUNK_INFO* base);

/// The bytes of `object` and of all that it owns; they are the same on every machine. Throws
/// IMAGE_ERROR for what could not be read back: an object of a class registered as abstract,
/// nesting beyond MAX_IMAGE_DEPTH, or an image of 4 GiB or more.
template <class CLASS>
std::string write_image(const CLASS& object) {
    return write_image(object.pdb_this_ptr(), object.pdb_thunk_info());
}

/// The object in `image`, of CLASS or a class derived from it; never null. The bytes need not be
/// trusted: a damaged image throws IMAGE_ERROR and leaves nothing behind. CLASS has a thunk of its
/// own: a subclass without one is read as the base that it was written as.
template <class CLASS, class = std::enable_if_t<PDB_HAS_OWN_THUNK<CLASS>>>
std::unique_ptr<CLASS> read_image(std::string_view image) {
    return std::unique_ptr<CLASS>(static_cast<CLASS*>(read_image(image, CLASS::pdb_thunk())));
}

/// The thunks registered now, oldest first.
PLATFORM_EXPORT std::vector<const PDB_THUNK_INFO*> registered_classes();

} // namespace HOST
