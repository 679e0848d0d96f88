// An image is the signature and then one pointer. A pointer is the class identifier followed by the
// object's fields, or 0 for null. A number is a word of four bytes, lowest first; a bool is one
// byte, 0 or 1. Brackets and field names take no room.

#include "platform/persistence.h"

#include <climits>

namespace {

constexpr std::string_view SIGNATURE = "PDB1";
constexpr unsigned int NULL_CLASS_ID = 0;
constexpr std::size_t WORD_SIZE = 4;

/// Keeps every count within its word.
constexpr std::size_t MAX_IMAGE_SIZE = UINT32_MAX;

/// The rules that writing and reading share, so that whatever is written can be read.
class IMAGE_SEGMENT : public PDB_SEGMENT {
public:
    void begin_object(const PDB_STATIC_THUNK_INFO* /*thunk*/, void* /*object*/) override {}
    void end_object() override {}
    void begin_collection() override {}
    void end_collection() override {}

protected:
    using PDB_SEGMENT::PDB_SEGMENT;

    /// How many bytes have been written or read.
    virtual std::size_t offset() const = 0;

    [[noreturn]] void refuse(const std::string& reason) const {
        throw HOST::IMAGE_ERROR(std::string(is_reading() ? "Cannot read" : "Cannot write") +
                                " the image at byte " + std::to_string(offset()) + ": " + reason);
    }

    /// The thunk that makes objects of `class_id` for a pointer to `base`.
    const PDB_THUNK_INFO& storable_class(unsigned int class_id, const PDB_THUNK_INFO* base) const {
        const PDB_THUNK_INFO* const thunk = PDB_THUNK_INFO::find(class_id);
        if (!thunk)
            refuse(name_of(class_id) + " is unknown");
        if (thunk->is_abstract())
            refuse(name_of(class_id) + " is abstract");
        if (!thunk->is_a(base))
            refuse(name_of(class_id) + " does not derive from " + name_of(base->class_id()));
        return *thunk;
    }

    void transfer_fields(const PDB_THUNK_INFO& thunk, void* object) {
        if (++m_depth > HOST::MAX_IMAGE_DEPTH)
            refuse("objects are nested too deeply");
        thunk.hooks().serializer(*this, object);
        --m_depth;
    }

private:
    static std::string name_of(unsigned int class_id) {
        std::string name;
        MEM_DETAIL::stl_raw_sprintf(name, "class 0x%08X", class_id);
        return name;
    }

    int m_depth = 0;
};

class IMAGE_WRITER final : public IMAGE_SEGMENT {
public:
    /// Appends to `image`; given null, it only measures.
    explicit IMAGE_WRITER(std::string* image) : IMAGE_SEGMENT(false), m_image(image) {}

    /// Answers the size of the image.
    std::size_t write(const void* object, const PDB_THUNK_INFO* base) && {
        if (!object)
            refuse("there is no object");
        put(SIGNATURE);
        void* root = const_cast<void*>(object);
        transfer_pointer(&root, base);
        return m_size;
    }

    void transfer_int(int* field) override { put_word(static_cast<unsigned int>(*field)); }
    void transfer_unsigned(unsigned int* field) override { put_word(*field); }

    bool transfer_bool(bool value) override {
        const char byte = value ? 1 : 0;
        put({&byte, 1});
        return value;
    }

    void transfer_characters(unsigned int length, std::string* field) override {
        put({field->data(), length});
    }

    void transfer_pointer(void** field, const PDB_STATIC_THUNK_INFO* base) override {
        if (!*field) {
            put_word(NULL_CLASS_ID);
            return;
        }
        const PDB_THUNK_INFO* const thunk = base->hooks().virtual_thunk(*field);
        if (&storable_class(thunk->class_id(), base) != thunk)
            refuse("two classes share an identifier");
        put_word(thunk->class_id());
        transfer_fields(*thunk, base->hooks().this_pointer(*field));
    }

private:
    std::size_t offset() const override { return m_size; }

    void put(std::string_view bytes) {
        if (bytes.size() > MAX_IMAGE_SIZE - m_size)
            refuse("it grows too large");
        m_size += bytes.size();
        if (m_image)
            *m_image += bytes;
    }

    void put_word(unsigned int word) {
        char bytes[WORD_SIZE];
        for (std::size_t i = 0; i < WORD_SIZE; ++i)
            bytes[i] = static_cast<char>(word >> (i * CHAR_BIT));
        put({bytes, WORD_SIZE});
    }

    std::string* m_image = nullptr;
    std::size_t m_size = 0;
};

/// Deletes an object that the reader has made and no owner has yet received.
struct OBJECT_DELETER {
    const PDB_THUNK_INFO* thunk = nullptr;

    void operator()(void* object) const {
        thunk->hooks().destructor(object);
        ::operator delete(object);
    }
};

using NEW_OBJECT = std::unique_ptr<void, OBJECT_DELETER>;

class IMAGE_READER final : public IMAGE_SEGMENT {
public:
    explicit IMAGE_READER(std::string_view image)
        : IMAGE_SEGMENT(true), m_image(image), m_entries_left(image.size() / WORD_SIZE) {}

    void* read(const PDB_THUNK_INFO* base) && {
        if (m_image.substr(0, SIGNATURE.size()) != SIGNATURE)
            refuse("the signature is missing");
        take(SIGNATURE.size());
        NEW_OBJECT root = take_object(base);
        if (!root)
            refuse("it holds no object");
        if (bytes_left() != 0)
            refuse("bytes follow the object");
        return root.release();
    }

    void transfer_int(int* field) override { *field = static_cast<int>(take_word()); }
    void transfer_unsigned(unsigned int* field) override { *field = m_count = take_word(); }

    bool transfer_bool(bool /*value*/) override {
        const char byte = take(1).front();
        if (byte != 0 && byte != 1)
            refuse(std::string(field_name()) + " is neither true nor false");
        return byte == 1;
    }

    void transfer_characters(unsigned int length, std::string* field) override {
        *field = take(length);
    }

    void transfer_pointer(void** field, const PDB_STATIC_THUNK_INFO* base) override {
        *field = take_object(base).release();
    }

    void begin_collection() override {
        // Every entry begins with a word of its own. All collections draw on one allowance, or each
        // of many nested ones could lay claim to the same bytes.
        if (m_count > bytes_left() / WORD_SIZE || m_count > m_entries_left)
            refuse(std::string(field_name()) + " has more entries than the image can hold");
        m_entries_left -= m_count;
    }

private:
    std::size_t offset() const override { return m_offset; }
    std::size_t bytes_left() const { return m_image.size() - m_offset; }

    std::string_view take(std::size_t size) {
        if (size > bytes_left())
            refuse("it is cut short");
        const std::string_view bytes = m_image.substr(m_offset, size);
        m_offset += size;
        return bytes;
    }

    unsigned int take_word() {
        const std::string_view bytes = take(WORD_SIZE);
        unsigned int word = 0;
        for (std::size_t i = 0; i < WORD_SIZE; ++i)
            word |= unsigned{static_cast<unsigned char>(bytes[i])} << (i * CHAR_BIT);
        return word;
    }

    NEW_OBJECT take_object(const PDB_THUNK_INFO* base) {
        const unsigned int class_id = take_word();
        if (class_id == NULL_CLASS_ID)
            return nullptr;

        const PDB_THUNK_INFO& thunk = storable_class(class_id, base);
        void* const address = thunk.hooks().allocate(&thunk, nullptr);
        thunk.hooks().constructor(address);
        NEW_OBJECT object(address, {&thunk});
        transfer_fields(thunk, address);
        return object;
    }

    std::string_view m_image;
    std::size_t m_offset = 0;
    std::size_t m_entries_left = 0;
    unsigned int m_count = 0; ///< The latest unsigned word: a collection's count, when one begins.
};

} // namespace

HOST::IMAGE_ERROR::~IMAGE_ERROR() = default;

std::string HOST::write_image(const void* object, const PDB_THUNK_INFO* base) {
    // Measured first: a string left to grow would touch up to three times the memory.
    std::string image;
    image.reserve(IMAGE_WRITER(nullptr).write(object, base));
    IMAGE_WRITER(&image).write(object, base);
    return image;
}

void* HOST::read_image(std::string_view image, const PDB_THUNK_INFO* base) {
    return IMAGE_READER(image).read(base);
}
