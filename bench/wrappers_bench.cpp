/*
 * Times NIVRA_DDM_WRAPPER in both of its flows, one backed by an HDB_NAMESPACE and the other by a
 * DDM_DB. The workloads look up entities, add source files and list entities, and on_new_designs
 * gives each iteration a freshly filled design. The main function registers each workload at a
 * base size and at ten times that, runs them through RATIOS and prints the growth in each flow.
 */
#include "bench/ratios.h"
#include "nivra_ddm_wrapper.h"
#include "platform/design_manager.h"
#include "platform/facade.h"
#include "platform/identity_files.h"

#include <memory>

namespace {

constexpr int ENTITIES_PER_FILE = 10;

// Fills only the side that the flow reads; the other stays empty.
void fill(HDB_NAMESPACE& ns, DDM_DB& db, bool ddm_flow, std::int64_t entities) {
    HDB_SOURCE_FILE* hdb_file = nullptr;
    GTN_SOURCE_FILE* gtn_file = nullptr;
    for (std::int64_t i = 0; i < entities; ++i) {
        const std::string name = "entity_" + std::to_string(i);
        const std::string path = "/project/rtl/" + name + ".design";
        // Entities 0, 10, 20 and so on create a file, which the next nine share. As entity 0
        // starts one, the pointer is set before its first use.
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

/// Times `work` on a new design of so many entities, and the closing of that design.
template <class WORK>
void on_new_designs(benchmark::State& state, bool ddm_flow, std::int64_t entities, WORK work) {
    DMS_MANAGER& manager = DMS_MANAGER::get();
    const DMS_DESIGN_HANDLE design = manager.create_design("design");
    NIVRA_DDM_WRAPPER::enable_ddm_flow(ddm_flow);
    NIVRA_DDM_WRAPPER::set_dms_design(design);
    CMP_FACADE facade;
    ZCU_FACADE_UTIL::get_instance()->set_facade(&facade);
    // Declared outside the loop so that each namespace lives past the closing of its design. The
    // assignment below then destroys the previous one while the clock is stopped.
    std::unique_ptr<HDB_NAMESPACE> ns;
    for (auto _ : state) {
        state.PauseTiming();
        ns = std::make_unique<HDB_NAMESPACE>();
        facade.m_action_pt_inst = ns.get();
        // Both flows need an open database, because the call to `fill` dereferences it.
        manager.open_db(design, std::make_unique<DDM_DB>());
        fill(*ns, *design.get_ddm_db(), ddm_flow, entities);
        state.ResumeTiming();

        work(ns.get());
        // Closing is timed on purpose: the library deletes the entity handles that it lent out at
        // this point.
        manager.close_db(design);
    }
    // The facade is a local variable, so the singleton must let go of it before this function
    // returns.
    ZCU_FACADE_UTIL::get_instance()->set_facade(nullptr);
    manager.remove_design(design);
}

void list_twice_and_close(benchmark::State& state, bool ddm_flow) {
    on_new_designs(state, ddm_flow, state.range(), [&](HDB_NAMESPACE* ns) {
        const auto listed = NIVRA_DDM_WRAPPER::get_all_entities(ns, false);
        // Compares the handles themselves, so the second call must give the same ones in the same
        // order.
        if (NIVRA_DDM_WRAPPER::get_all_entities(ns, false) != listed)
            state.SkipWithError("the second list has other handles");
    });
}

void find_each_entity(benchmark::State& state, bool ddm_flow, bool case_sensitive) {
    // The entities are named in lower case, so the upper-case stem can be found only by a search
    // that ignores case.
    const std::string stem = case_sensitive ? "entity_" : "ENTITY_";
    on_new_designs(state, ddm_flow, state.range(), [&](HDB_NAMESPACE*) {
        for (std::int64_t i = 0; i < state.range(); ++i)
            if (!NIVRA_DDM_WRAPPER::get_entity(stem + std::to_string(i), "", case_sensitive))
                state.SkipWithError("an entity was not found");
    });
}

void find_with_case(benchmark::State& state, bool ddm_flow) {
    find_each_entity(state, ddm_flow, true);
}

void find_without_case(benchmark::State& state, bool ddm_flow) {
    find_each_entity(state, ddm_flow, false);
}

void add_missing_files(benchmark::State& state, bool ddm_flow) {
    // The design starts empty and each path is new, so each check should miss and lead to an
    // insertion. The checks thus run against a growing number of files.
    on_new_designs(state, ddm_flow, 0, [&](HDB_NAMESPACE* ns) {
        for (std::int64_t i = 0; i < state.range(); ++i) {
            const std::string path = "/project/rtl/file_" + std::to_string(i) + ".design";
            if (!NIVRA_DDM_WRAPPER::source_file_exists(ns, path, nullptr))
                NIVRA_DDM_WRAPPER::create_and_add_source_file(
                    ns, path.c_str(), HDB_SOURCE_FILE::TYPE_DESIGN, nullptr);
        }
    });
}

const struct {
    const char* name;
    void (*run)(benchmark::State& state, bool ddm_flow);
    int size; ///< It also runs at ten times this.
} WORKLOADS[] = {
    {"find_with_case", find_with_case, 2'000},
    {"find_without_case", find_without_case, 2'000},
    {"add_missing_files", add_missing_files, 2'000},
    {"list_twice_and_close", list_twice_and_close, 10'000},
};

// With the argument that the library appends, a full name reads "find_with_case/data_model/2000".
std::string name_in_flow(const std::string& name, bool ddm_flow) {
    return name + (ddm_flow ? "/data_model" : "/hierarchy");
}

} // namespace

int main(int argc, char** argv) {
    NIVRA_DDM_WRAPPER::init();
    // The small designs go first: the registry's tables never shrink, which would slow them down.
    for (const int scale : {1, 10})
        for (const auto& workload : WORKLOADS)
            for (const bool ddm_flow : {false, true})
                benchmark::RegisterBenchmark(name_in_flow(workload.name, ddm_flow).c_str(),
                                             workload.run, ddm_flow)
                    ->Arg(scale * workload.size);

    // Constructing this runs the benchmarks, so `init` and all registrations must come before it.
    const RATIOS ratios(argc, argv);
    for (const auto& workload : WORKLOADS) {
        // Appending a zero to the digits multiplies by ten, "2000" becoming "20000", which must
        // match the larger scale above.
        const std::string small = std::to_string(workload.size), large = small + '0';
        for (const bool ddm_flow : {false, true}) {
            const std::string name = name_in_flow(workload.name, ddm_flow);
            // Linear work grows about 10 times and quadratic work 100 times, with the limit of 30
            // between them.
            RATIOS::print(name + ", " + large + " / " + small,
                          ratios.of(name + '/' + large, name + '/' + small), 30);
        }
    }
}
