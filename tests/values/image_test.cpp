/*
 * Builds images as byte strings and puts them through HOST::write_image and HOST::read_image. Some
 * tests write a real object, reload it and compare. Others spell the bytes out by hand with
 * words() and nested_aggregates(), so that one part is wrong, and match the text of the
 * HOST::IMAGE_ERROR. An image starts with the signature "PDB1", followed by a class id and that
 * class's fields, with a zero word standing for a null pointer.
 */
#include "tests/support/test_support.h"
#include "tests/values/samples.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const unsigned int AGGREGATE = NIVRA_AGGREGATE_VALUE::pdb_thunk()->class_id();
const unsigned int BIT = NIVRA_SGATE_VALUE::pdb_thunk()->class_id();

// Puts the lowest byte first whatever the host's byte order, so 0x1234 becomes the bytes 34 12 00
// 00.
std::string words(const std::vector<unsigned int>& numbers) {
    std::string bytes;
    for (const unsigned int number : numbers)
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(number >> shift);
    return bytes;
}

/// An image of `depth` aggregates, each the first of the `count` entries of the one before.
std::string nested_aggregates(int depth, unsigned int count) {
    // Each level adds twelve bytes: class id, zero flags and entry count. The innermost count is
    // announced but no entry follows, so the caller must append the entries or expect a refusal.
    std::string image = "PDB1";
    for (int i = 0; i < depth; ++i)
        image += words({AGGREGATE, 0, count});
    return image;
}

auto is_refused(const char* reason) {
    return ThrowsMessage<HOST::IMAGE_ERROR>(HasSubstr(reason));
}

TEST(Image, HoldsTheDynamicClassAndNoTerminals) {
    int terminal;
    // The address of a local int serves as a terminal that is not null, so the null found after
    // reloading proves that the pointer was not stored.
    NIVRA_SGATE_VALUE value(reinterpret_cast<CDB_SGATE_ITERM*>(&terminal));
    value.set_flags(0x80000001);
    const std::string image = HOST::write_image<NIVRA_VALUE>(value);
    EXPECT_EQ(image, "PDB1" + words({BIT, 0x80000001}));

    const auto reloaded = HOST::read_image<NIVRA_VALUE>(image);
    EXPECT_EQ(reloaded->flags(), 0x80000001);
    EXPECT_EQ(dynamic_cast<NIVRA_SGATE_VALUE&>(*reloaded).iterm(), nullptr);
}

TEST(Image, ASortedListComesBackSortedWithEveryByteOfItsNames) {
    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string name("a\0\xFF", 3);
    NIVRA_PORT_LIST ports(false, true);
    ports.add_port(new NIVRA_PORT(name, NIVRA_PORT_INPUT, nullptr, false, bits(0)));
    ports.sort_ports_by_name();

    const auto reloaded = HOST::read_image<NIVRA_PORT_LIST>(HOST::write_image(ports));
    EXPECT_TRUE(reloaded->ports_sorted_by_name());
    EXPECT_TRUE(reloaded->only_named_association());
    EXPECT_EQ(reloaded->port_at(0)->name(), name);
}

TEST(Image, ASubclassWithoutAThunkIsWrittenAndReadAsItsPersistentBase) {
    struct FIRST_BASE {
        virtual ~FIRST_BASE() = default;
    };
    // With another polymorphic base in front, the NIVRA_PORT part usually does not start at the
    // object's own address. Writing must therefore convert the pointer, not reinterpret it.
    struct OWN_PORT : FIRST_BASE, NIVRA_PORT {
        using NIVRA_PORT::NIVRA_PORT;
    };
    // This is never called. Its return type names read_image for the pointee, so std::is_invocable
    // tells whether such a read would compile.
    const auto read =
        [](auto* object) -> decltype(HOST::read_image<std::remove_pointer_t<decltype(object)>>(
                             "")) { return nullptr; };
    EXPECT_FALSE((std::is_invocable_v<decltype(read), OWN_PORT*>));
    EXPECT_TRUE((std::is_invocable_v<decltype(read), const NIVRA_PORT*>));

    const OWN_PORT port("clock", NIVRA_PORT_INPUT, nullptr, false, nullptr);
    EXPECT_EQ(HOST::read_image<NIVRA_PORT>(HOST::write_image(port))->name(), "clock");
}

TEST(Image, IsRefusedWhereverItIsCutShort) {
    const std::string image = HOST::write_image(*ports_of_every_class());
    // The bound leaves out the full size, so every proper prefix is tried, the empty one included.
    for (std::size_t size = 0; size < image.size(); ++size)
        EXPECT_THROW(HOST::read_image<NIVRA_PORT_LIST>(image.substr(0, size)), HOST::IMAGE_ERROR)
            << size;
}

TEST(Image, DamageIsRefusedWithItsReason) {
    // These are 16 bytes that still await one entry. A bit of eight bytes ends at 24, which is
    // where the case with a surplus word is refused.
    const std::string one_entry = nested_aggregates(1, 1);
    // A null entry takes four bytes, and that is the least an entry can need. In the case with
    // counts of 100, the 400 zero bytes would satisfy the inner aggregate alone, but the outer one
    // still has 99 entries to come, so the inner count is refused at byte 4 + 2 * 12 = 28.
    const struct {
        std::string image;
        const char* reason;
    } cases[] = {
        {"PDB2" + words({BIT, 0}), "Cannot read the image at byte 0: the signature is missing"},
        {"PDB1" + words({0}), "it holds no object"},
        {one_entry + words({BIT, 0, 0}), "at byte 24: bytes follow the object"},
        {one_entry + words({BIT}), "it is cut short"},
        {one_entry + words({0x1234}), "class 0x00001234 is unknown"},
        {one_entry + words({0x25B8F75F, 0}), "class 0x25B8F75F is abstract"},
        {one_entry + words({0x22F42C0A}), "class 0x22F42C0A does not derive from class 0x25B8F75F"},
        {nested_aggregates(1, 2) + words({0}), "m_values has more entries than the image can hold"},
        {nested_aggregates(1, 0xFFFFFFFF), "more entries"},
        {nested_aggregates(2, 100) + std::string(400, '\0'), "at byte 28: m_values has more"},
        {nested_aggregates(100000, 1), "nested too deeply"},
    };
    const HOST::MESSAGE_COLLECTOR quiet;
    for (const auto& c : cases)
        EXPECT_THAT([&] { HOST::read_image<NIVRA_VALUE>(c.image); }, is_refused(c.reason));

    // The first field of a port is the length of its name, so this announces 0xFFFFFFFF characters
    // and supplies none.
    EXPECT_THAT(
        [] {
            HOST::read_image<NIVRA_PORT>("PDB1" + words({0x46767F06, 0xFFFFFFFF}));
        },
        is_refused("it is cut short"));
    EXPECT_THAT([] { HOST::read_image<NIVRA_CONSTRAINT>("PDB1" + words({0x22F42C0A}) + '\2'); },
                is_refused("m_is_signed is neither true nor false"));
}

TEST(Image, AListWhoseFlagsDenyItsNullPortIsNotSorted) {
    // One byte for each bool in stored order: prototyped, some ordered, some named, sorted, case
    // sensitive. They claim named ports only, while both entries before them are null, so sorting
    // must look at the ports and not just at the flags.
    const std::string only_named("\0\0\1\0\1", 5);
    const auto ports =
        HOST::read_image<NIVRA_PORT_LIST>("PDB1" + words({0x632ED365, 2, 0, 0}) + only_named);
    ASSERT_TRUE(ports->only_named_association());
    EXPECT_FALSE(ports->sort_ports_by_name());
}

TEST(Image, WhatCouldNotBeReadIsNotWritten) {
    EXPECT_THAT([] { HOST::write_image(nullptr, NIVRA_PORT::pdb_thunk()); },
                is_refused("there is no object"));
    EXPECT_THAT([] { HOST::write_image(NIVRA_OBJECT("plain", nullptr, nullptr)); },
                is_refused("Cannot write the image at byte 4: class 0xB3604E3E is abstract"));

    // The bit is level one and the loop adds MAX_IMAGE_DEPTH - 1 aggregates, which lands exactly
    // on the limit; one more must fail. release() gives the old tree to the new aggregate before
    // reset() stores it, so the tree has one owner throughout.
    auto value = own(bit());
    for (int depth = 1; depth < HOST::MAX_IMAGE_DEPTH; ++depth)
        value.reset(aggregate({value.release()}));
    EXPECT_EQ(HOST::read_image<NIVRA_VALUE>(HOST::write_image(*value))->total_bits(), 1U);
    value.reset(aggregate({value.release()}));
    EXPECT_THAT([&] { HOST::write_image(*value); }, is_refused("nested too deeply"));
}

} // namespace
