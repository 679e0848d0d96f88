// What a failed allocation leaves behind. A leak shows in the sanitizer build.

#include "tests/elab/context_fixture.h"

#include <cstdlib>
#include <new>

namespace {

constexpr int NEVER = -1;

int allocations_before_failure = NEVER;

/// Runs `action` with its first allocation failing, then its second, and so on until it needs no
/// more. `check` follows each run that threw.
void fail_each_allocation(const std::function<void()>& action, const std::function<void()>& check) {
    for (int granted = 0;; ++granted) {
        allocations_before_failure = granted;
        try {
            action();
        } catch (const std::bad_alloc&) {
            check();
            continue;
        }
        allocations_before_failure = NEVER;
        EXPECT_GT(granted, 0);
        return;
    }
}

using OutOfMemory = CONTEXT_FIXTURE;

TEST_F(OutOfMemory, AHandleThatCannotBeRegisteredLeavesNoEntry) {
    const NIVRA_WRAPPERS& registry = NIVRA_DDM_WRAPPER::m_Wrps;
    HDB_SOURCE_FILE* file = ns.create_source_file("a.design", {});
    const auto check = [&] {
        EXPECT_EQ(registry.m_sf_wrps.size() + registry.m_base_sf_wrps.size(), 0U);
        EXPECT_EQ(registry.m_sf_wrp_count, 0U);
    };
    fail_each_allocation([&] { new NIVRA_HDB_SRC_FILE(file); }, check);
}

TEST_F(OutOfMemory, ARegistrationKeepsAllOfItsRecordsOrNone) {
    const std::function<void()> registrations[] = {
        [&] { context.register_assignment("q", ACF_KEEP_NODE, "ON", &here); },
        [&] { context.register_entity_assignment(ACF_KEEP_NODE, "ON", &here); },
        [&] {
            context.register_entity_internal_option("KEEP_NODE = ON; LOAD_LIMIT = 1",
                                                    new MSG_TEXT_LOCATION_SCHEMA(here), nullptr);
        },
    };
    const auto check = [&] {
        const RECORDS* kept = context.export_assignment();
        EXPECT_TRUE(!kept || kept->empty());
        set_up(context);
    };
    for (const auto& registration : registrations) {
        set_up(context);
        registration(); // Interns the texts, so that every run allocates alike.
        set_up(context);
        fail_each_allocation(registration, check);
    }
}

} // namespace

void* operator new(std::size_t bytes) {
    if (allocations_before_failure != NEVER && allocations_before_failure-- == 0)
        throw std::bad_alloc();
    return std::malloc(bytes);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

// The scanner's buffer comes from here, and a scanner without one ends the process.
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    const int paused = std::exchange(allocations_before_failure, NEVER);
    void* block = operator new[](bytes);
    allocations_before_failure = paused;
    return block;
}
