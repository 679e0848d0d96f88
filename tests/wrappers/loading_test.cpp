// A host that loads and unloads the library while it runs.

#include "platform/data_model.h"
#include "platform/design_manager.h"
#include "platform/netlist_writer.h"
#include "tests/support/test_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

constexpr const char* INIT_SYMBOL = "_ZN17NIVRA_DDM_WRAPPER4initEv";

/// Loads the library, calls NIVRA_DDM_WRAPPER::init and `action`, and lets go of the library.
/// False when the system keeps it loaded all the same.
bool with_library(const std::function<void()>& action) {
#ifdef _WIN32
    const HMODULE library = LoadLibraryA(LIBRARY_NAME);
    reinterpret_cast<void (*)()>(GetProcAddress(library, INIT_SYMBOL))();
    action();
    FreeLibrary(library);
    return !GetModuleHandleA(LIBRARY_NAME);
#else
    void* library = dlopen(LIBRARY_PATH, RTLD_NOW);
    reinterpret_cast<void (*)()>(dlsym(library, INIT_SYMBOL))();
    action();
    dlclose(library);
    return !dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
#endif
}

TEST(Loading, SetsUpTheRegistryAndLeavesNoSlotBehind) {
    DEBUG_COLLECTOR collector;
    HOST::set_configuration("syn_convert_to_hdb_stage", "late");
    HOST::set_switch("zis_create_atom_from_ddm", true);
    DMS_MANAGER& manager = DMS_MANAGER::get();

    const bool unloaded = with_library([&] { EXPECT_EQ(manager.ddm_db_closing.num_slots(), 1U); });
    EXPECT_THAT(collector.take_debug_lines(), testing::ElementsAre("Entity types match"));
    EXPECT_EQ(CDB_SNAW::m_convert_to_hdb_stage, "late");
    EXPECT_TRUE(CDB_SNAW::m_convert_to_cdb_atom);

    const DMS_DESIGN_HANDLE design = manager.create_design("design");
    manager.open_db(design, std::make_unique<DDM_DB>());
    manager.remove_design(design);
    EXPECT_EQ(manager.ddm_db_closing.num_slots(), unloaded ? 0U : 1U);
}

} // namespace
