/*
 * Keeps one copy of each distinct text, so that equal texts get the same pointer, which holds
 * until the table is destroyed. A hash picks a chain, the chain is searched, and a text not found
 * goes in at its head.
 */
#include "nivra_string_table.h"

#include "nivra_check.h"

#include <cstdint>
#include <cstring>

struct NIVRA_STRING_TABLE::NODE {
    std::unique_ptr<char[]> text;
    std::unique_ptr<NODE> next;
};

NIVRA_STRING_TABLE::NIVRA_STRING_TABLE() = default;

NIVRA_STRING_TABLE::~NIVRA_STRING_TABLE() {
    // Node by node: left to itself, a long chain would be freed by a recursion as deep.
    for (std::unique_ptr<NODE>& head : m_buckets)
        while (head)
            head = std::move(head->next);
}

unsigned int NIVRA_STRING_TABLE::hash(const char* string, std::size_t length) {
    NIVRA_CHECK_TEXT(string, "string != NULL");
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // The cast gives bytes above 127 the same hash whether plain char is signed or not.
        const auto sign_extended = static_cast<std::uint32_t>(static_cast<signed char>(string[i]));
        sum += ((sign_extended ^ sum) * 83) >> 3;
    }
    return sum % BUCKET_COUNT;
}

const char* NIVRA_STRING_TABLE::find_string(const char* string, std::size_t length) {
    // Cuts at an embedded terminator: "ab\0c" with length 4 is looked up as "ab".
    if (string)
        length = strnlen(string, length);
    std::unique_ptr<NODE>& head = m_buckets[hash(string, length)];

    for (const NODE* node = head.get(); node; node = node->next.get())
        if (std::strncmp(node->text.get(), string, length) == 0 && node->text[length] == '\0')
            return node->text.get();

    auto node = std::make_unique<NODE>();
    // make_unique zeroes the array, so the terminator is already there.
    node->text = std::make_unique<char[]>(length + 1);
    std::memcpy(node->text.get(), string, length);
    node->next = std::move(head);
    head = std::move(node);
    return head->text.get();
}
