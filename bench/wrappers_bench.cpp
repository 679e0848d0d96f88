#include "bench/ratios.h"
#include "nivra_ddm_wrapper.h"
#include "platform/design_manager.h"
#include "platform/identity_files.h"

#include <memory>

namespace {

constexpr int ENTITIES_PER_FILE = 10;

void fill(HDB_NAMESPACE& ns, DDM_DB& db, bool ddm_flow, std::int64_t entities) {
    HDB_SOURCE_FILE* hdb_file = nullptr;
    GTN_SOURCE_FILE* gtn_file = nullptr;
    for (std::int64_t i = 0; i < entities; ++i) {
        const std::string name = "entity_" + std::to_string(i);
        const std::string path = "/project/rtl/" + name + ".design";
        const bool starts_file = i % ENTITIES_PER_FILE == 0;
        if (ddm_flow) {
            if (starts_file)
                gtn_file = db.m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, path);
            db.m_entities.add<GTN_ENTITY>(name)->set_source_file(gtn_file);
        } else {
            if (starts_file)
                hdb_file = ns.create_source_file(path.c_str(), HDB_SOURCE_FILE::TYPE_DESIGN);
            ns.add_entity(name, "", HDB_DESIGN_UNIT::DU_NETLIST)->set_file(hdb_file);
        }
    }
}

void list_twice_and_close(benchmark::State& state, bool ddm_flow) {
    DMS_MANAGER& manager = DMS_MANAGER::get();
    const DMS_DESIGN_HANDLE design = manager.create_design("design");
    NIVRA_DDM_WRAPPER::enable_ddm_flow(ddm_flow);
    NIVRA_DDM_WRAPPER::set_dms_design(design);
    std::unique_ptr<HDB_NAMESPACE> ns;
    for (auto _ : state) {
        state.PauseTiming();
        ns = std::make_unique<HDB_NAMESPACE>();
        manager.open_db(design, std::make_unique<DDM_DB>());
        fill(*ns, *design.get_ddm_db(), ddm_flow, state.range());
        state.ResumeTiming();

        const auto listed = NIVRA_DDM_WRAPPER::get_all_entities(ns.get(), false);
        if (NIVRA_DDM_WRAPPER::get_all_entities(ns.get(), false) != listed)
            state.SkipWithError("the second list has other handles");
        manager.close_db(design);
    }
    manager.remove_design(design);
}

// The small designs go first: the registry's tables never shrink, which would slow them down.
BENCHMARK_CAPTURE(list_twice_and_close, hierarchy, false)->Arg(10000);
BENCHMARK_CAPTURE(list_twice_and_close, data_model, true)->Arg(10000);
BENCHMARK_CAPTURE(list_twice_and_close, hierarchy, false)->Arg(100000);
BENCHMARK_CAPTURE(list_twice_and_close, data_model, true)->Arg(100000);

} // namespace

int main(int argc, char** argv) {
    NIVRA_DDM_WRAPPER::init();
    const RATIOS ratios(argc, argv);
    for (const std::string flow : {"hierarchy", "data_model"}) {
        const std::string name = "list_twice_and_close/" + flow;
        RATIOS::print("100,000 entities / 10,000, " + flow,
                      ratios.of(name + "/100000", name + "/10000"), 30);
    }
}
