/*
 * Pins down the stored form of the classes and how they are registered and created. RECORDER
 * stands in for a real segment and turns the calls a serializer makes into text, which is compared
 * with a literal, once for the original objects and once after a trip through an image. The
 * registration tests do the same with a table of class ids, bases and lines. The hook tests
 * allocate and construct objects through the thunks rather than with new, and check defaults,
 * array layout and failures.
 */
#include "platform/cga_object.h"
#include "tests/support/test_support.h"
#include "tests/values/samples.h"

#include <cstring>
#include <optional>

namespace {

std::string hex(unsigned int class_id) {
    std::string text;
    MEM_DETAIL::stl_raw_sprintf(text, "%08X", class_id);
    return text;
}

/// A writing segment that notes each call on a line, after "field(line)" and any "[index]".
class RECORDER : public PDB_SEGMENT {
public:
    RECORDER() : PDB_SEGMENT(false) {}

    // Each class in a hierarchy opens its own object, so a derived object shows its id first and
    // the base part nested inside it.
    void begin_object(const PDB_STATIC_THUNK_INFO* thunk, void*) override {
        note("{ " + hex(thunk->class_id()));
        ++m_depth;
    }
    void end_object() override { close("}"); }
    void transfer_int(int* field) override { note("i32 " + std::to_string(*field)); }
    // The true value is noted before it is overwritten. A collection passes its count through
    // here, so forced_count makes the serializer see a false size. Flags are passed through
    // transfer_int() and stay untouched.
    void transfer_unsigned(unsigned int* field) override {
        note("u32 " + std::to_string(*field));
        *field = forced_count.value_or(*field);
    }
    bool transfer_bool(bool value) override {
        note(value ? "true" : "false");
        return value;
    }
    // The length has already been noted by transfer_unsigned(), so the text just joins that line.
    void transfer_characters(unsigned int length, std::string* field) override {
        calls += " '" + field->substr(0, length) + "'";
    }
    // Name and index are cleared before the pointer is followed, so that the object's opening
    // brace joins this line instead of repeating the field. The id noted is that of the declared
    // base; the real class shows up in its own begin_object(). A null pointer ends after the id.
    void transfer_pointer(void** field, const PDB_STATIC_THUNK_INFO* base) override {
        note("* " + hex(base->class_id()));
        set_field_name("");
        set_element_index(NO_ELEMENT);
        if (*field)
            base->hooks().serializer(*this, *field);
    }
    void begin_collection() override {
        calls += " [";
        ++m_depth;
    }
    // A serializer has to reset the element index before it closes a collection. One left set
    // yields "] with index", which no expected text contains.
    void end_collection() override { close(element_index() == NO_ELEMENT ? "]" : "] with index"); }

    std::string calls;
    std::optional<unsigned int> forced_count;

private:
    // A call without a field name belongs to the field before it and stays on that line. A named
    // one starts a new line, indented by one space for each open object or collection.
    void note(const std::string& call) {
        if (*field_name() == '\0') {
            calls += ' ' + call;
            return;
        }
        calls +=
            '\n' + std::string(m_depth, ' ') + field_name() + '(' + std::to_string(line()) + ')';
        if (element_index() != NO_ELEMENT)
            calls += '[' + std::to_string(element_index()) + ']';
        calls += ' ' + call;
    }
    void close(const char* bracket) {
        --m_depth;
        calls += ' ' + std::string(bracket);
    }

    int m_depth = 0;
};

std::string calls_of(NIVRA_PORT_LIST& ports) {
    RECORDER recorder;
    ports.serialize(recorder);
    return recorder.calls;
}

template <class CLASS>
std::unique_ptr<CLASS> made_by_hooks() {
    // The hooks split what new does: allocate() yields raw storage and constructor() builds the
    // object in it. The null allocator makes this ordinary heap memory, which the returned
    // unique_ptr may delete.
    const PDB_THUNK_INFO* const thunk = CLASS::pdb_thunk();
    void* const address = thunk->hooks().allocate(thunk, nullptr);
    thunk->hooks().constructor(address);
    return own(static_cast<CLASS*>(address));
}

TEST(StoredForm, FieldsKeepTheirNamesLinesOrderAndKindsThroughAnImage) {
    const std::string expected = R"( { 632ED365
 m_port_vector(53) u32 2 [
  val(85)[0] * 46767F06 { 46767F06
   NIVRA_OBJECT(84) { B3604E3E
    m_name(70) u32 3 'bus'
    m_constraint(71) * A66623A2 { 47622AA9
     NIVRA_CONSTRAINT(165) { A66623A2
      m_is_signed(98) false }
     m_elements(166) u32 4 [
      val(85)[0] * A66623A2 { 7A2B1ED6
       NIVRA_CONSTRAINT(148) { A66623A2
        m_is_signed(98) false }
       m_left(149) i32 7
       m_right(150) i32 2
       m_element(151) * A66623A2 { 3375D9A1
        NIVRA_CONSTRAINT(135) { A66623A2
         m_is_signed(98) false }
        m_num_states(136) i32 4 }
       m_packed(152) true
       m_ascending(153) false }
      val(85)[1] * A66623A2 { 17A713D1
       NIVRA_CONSTRAINT(120) { A66623A2
        m_is_signed(98) true }
       m_left(121) i32 -3
       m_right(122) i32 9
       m_bits(123) i32 5 }
      val(85)[2] * A66623A2 { 25BCB40F
       NIVRA_CONSTRAINT(180) { A66623A2
        m_is_signed(98) false }
       m_enums(181) u32 2 [
        val(85)[0] u32 4 'idle'
        val(85)[1] u32 4 'busy' ]
       m_encodings(182) u32 1 [
        val(85)[0] u32 2 '01' ]
       m_bits(183) i32 2
       m_onehot(184) true }
      val(85)[3] * A66623A2
      NIVRA_CONSTRAINT(109) { A66623A2
       m_is_signed(98) false } ]
     m_names(167) u32 1 [
      val(85)[0] u32 4 'data' ]
     m_packed(168) true }
    m_value(72) * 25B8F75F { 68232006
     NIVRA_VALUE(26) { 25B8F75F
      m_flags(14) i32 6 }
     m_values(27) u32 2 [
      val(85)[0] * 25B8F75F
      val(85)[1] * 25B8F75F { 116BD4FA
       NIVRA_VALUE(39) { 25B8F75F
        m_flags(14) i32 -2 } } ] } }
   m_mode(85) u32 2
   m_ordered(86) true }
  val(85)[1] * 46767F06 ]
 m_prototyped(54) true
 m_some_ports_ordered(55) true
 m_some_ports_named(56) true
 m_ports_sorted_by_name(57) false
 m_case_sensitive(58) false })";

    const auto ports = ports_of_every_class();
    EXPECT_EQ(calls_of(*ports), expected);
    // Equal text after reloading shows that nulls, the short name list and the top flag bit
    // survive the image.
    EXPECT_EQ(calls_of(*HOST::read_image<NIVRA_PORT_LIST>(HOST::write_image(*ports))), expected);
}

TEST(StoredForm, AnOversizedCollectionIsReportedAndTheTransferGoesOn) {
    // The two counts sit on either side of the limit: 0xEFFFFFFE is still below it, while
    // 0xEFFFFFFF fails the strict comparison and gives one message. In both rounds the one real
    // entry is transferred and the collection is closed.
    for (const unsigned int count : {0xEFFFFFFEU, 0xEFFFFFFFU}) {
        HOST::MESSAGE_COLLECTOR collector;
        RECORDER recorder;
        recorder.forced_count = count;
        own(aggregate({nullptr}))->serialize(recorder);

        EXPECT_THAT(recorder.calls, testing::EndsWith("val(85)[0] * 25B8F75F ] }"));
        const auto messages = collector.take_messages();
        ASSERT_EQ(messages.size(), count == 0xEFFFFFFF ? 1U : 0U);
        for (const MSG_RECORD& message : messages)
            EXPECT_THAT(message.text, testing::EndsWith("size < PDB_MAX_COLLECTION_SIZE"));
    }
}

TEST(Registration, TheClassesAreRegisteredAtLoadInOrder) {
    std::string table;
    // The table follows registration order. A class without a base names itself as its base, as
    // 25B8F75F does, and the number is the line of its registration.
    for (const PDB_THUNK_INFO* thunk : HOST::registered_classes()) {
        EXPECT_STREQ(thunk->module(), "NIVRA");
        if (std::strstr(thunk->file(), "synth_nivra__pdb"))
            table += '\n' + hex(thunk->class_id()) + ' ' + hex(thunk->base()->class_id()) + ' ' +
                     std::to_string(thunk->line()) + (thunk->is_abstract() ? " abstract" : "") +
                     (thunk->is_polymorphic() ? "" : " plain");
    }
    EXPECT_EQ(table, R"(
25B8F75F 25B8F75F 19 abstract
68232006 25B8F75F 32
116BD4FA 25B8F75F 46
632ED365 632ED365 63 plain
B3604E3E B3604E3E 77 abstract
46767F06 B3604E3E 91
A66623A2 A66623A2 103 abstract
22F42C0A A66623A2 113
17A713D1 A66623A2 128
3375D9A1 A66623A2 141
7A2B1ED6 A66623A2 158
47622AA9 A66623A2 173
25BCB40F A66623A2 189)");
    // CGA_OBJECT is not in the table above, yet it can be found by its id.
    EXPECT_EQ(PDB_THUNK_INFO::find(0xC3705551), CGA_OBJECT::pdb_thunk());
}

TEST(Registration, EndsWithTheThunk) {
    {
        // The thunk registers itself on construction and must take itself out at the end of the
        // block; otherwise find() would return a pointer to a dead object.
        const PDB_CLASS_THUNK<NIVRA_PORT> thunk(NIVRA_OBJECT::pdb_thunk(), 7, "SAMPLE", "", 0);
        EXPECT_EQ(PDB_THUNK_INFO::find(7), &thunk);
    }
    EXPECT_EQ(PDB_THUNK_INFO::find(7), nullptr);
}

TEST(Hooks, AnAbstractClassMakesNoObjects) {
    const PDB_THUNK_INFO* const thunk = NIVRA_OBJECT::pdb_thunk();
    EXPECT_INTERNAL_ERROR(thunk->hooks().allocate(thunk, nullptr),
                          "Class was declared abstract, but it is not.\n");
    EXPECT_INTERNAL_ERROR(thunk->hooks().allocate_array(thunk, 1, nullptr),
                          "Class was declared abstract, but it is not 2.\n");

    const auto error = internal_error_of([&] { thunk->hooks().constructor(nullptr); });
    EXPECT_EQ(error.expression, "Class was declared abstract, but it is not 3.\n");
    EXPECT_EQ(error.module, "NIVRA");
    EXPECT_EQ(error.file, thunk->file());
    EXPECT_EQ(error.line, 77);
}

TEST(Hooks, NewObjectsHaveTheirDefaults) {
    EXPECT_EQ(made_by_hooks<NIVRA_PORT>()->mode(), NIVRA_PORT_BIDIR);
    EXPECT_EQ(made_by_hooks<NIVRA_INTEGER_CONSTRAINT>()->total_bits(), 1);
    EXPECT_EQ(made_by_hooks<NIVRA_LOGIC_CONSTRAINT>()->num_states(), 2);
    EXPECT_TRUE(made_by_hooks<NIVRA_ARRAY_CONSTRAINT>()->ascending());
    // Comparing the recorded calls covers all stored fields at once: a list made by the hooks
    // equals one that is neither prototyped nor blind to case.
    EXPECT_EQ(calls_of(*made_by_hooks<NIVRA_PORT_LIST>()),
              calls_of(*std::make_unique<NIVRA_PORT_LIST>(false, true)));
}

TEST(Hooks, AnArrayFollowsItsCountAndComesFromChunksOnlyWhenTheyAreEnabled) {
    const PDB_THUNK_INFO* const thunk = NIVRA_PORT::pdb_thunk();
    MEM_UTILS_CHUNK_ALLOC enabled;
    MEM_UTILS_CHUNK_ALLOC disabled(false);
    // The empty braces are a null pointer, so the last round runs without an allocator.
    for (MEM_UTILS_CHUNK_ALLOC* chunks : {&enabled, &disabled, {}}) {
        void* const first = thunk->hooks().allocate_array(thunk, 3, chunks);
        auto* const ports = static_cast<NIVRA_PORT*>(first);
        // The count sits in the 64-bit word just before the first element, where delete[] looks
        // for it.
        EXPECT_EQ(static_cast<std::uint64_t*>(first)[-1], 3U);
        EXPECT_EQ(ports[2].mode(), NIVRA_PORT_BIDIR);

        // The sanitizers catch a block from the wrong place, and a destructor that is not run.
        ports[2].set_value(bit());
        // Chunk memory belongs to the allocator, so only the destructor of the port holding a
        // value is run by hand. The other two blocks come from the heap, where delete[] destroys
        // all three ports and frees the block.
        if (chunks == &enabled)
            thunk->hooks().destructor(&ports[2]);
        else
            delete[] ports;
    }
    thunk->hooks().constructor(thunk->hooks().allocate(thunk, &disabled));
    // This count times the size of a port exceeds SIZE_MAX. The hook has to throw rather than let
    // the product wrap round to a small block.
    EXPECT_THROW(thunk->hooks().allocate_array(thunk, SIZE_MAX / 2, nullptr), std::bad_alloc);
}

} // namespace
