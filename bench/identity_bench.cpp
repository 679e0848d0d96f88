/*
 * Times indexing a design's entities by id and then finding each one, with GTN_ENTITY_CACHE_IMPL
 * and with std::unordered_map as the yardstick. The design is built before the timed loop, while
 * each iteration makes, fills, searches and destroys its own index. Both run at the same two
 * sizes, so main can compare growth as well as the times themselves.
 */
#include "bench/ratios.h"
#include "identity/gtn_ddm_object_manager.h"
#include "platform/identity_files.h"

#include <unordered_map>

namespace {

struct DESIGN {
    explicit DESIGN(std::int64_t entities) {
        for (std::int64_t i = 0; i < entities; ++i)
            ids.emplace_back(*db.m_entities.add<GTN_ENTITY>("unit_" + std::to_string(i), "work"));
    }

    DDM_DB db;
    std::vector<GTN_ENTITY_ID> ids;
};

void index_and_find(benchmark::State& state) {
    DESIGN design(state.range(0));
    for (auto _ : state) {
        GTN_ENTITY_CACHE_IMPL cache("entities");
        cache.init_ddm_db(&design.db);
        for (const GTN_ENTITY_ID& id : design.ids)
            benchmark::DoNotOptimize(cache.find(&design.db, id));
    }
}

void unordered_map(benchmark::State& state) {
    // Forwards to the id's own hash, as there is no need to specialize std::hash for it.
    struct HASH {
        std::size_t operator()(const GTN_ENTITY_ID& id) const { return id.hash(); }
    };
    DESIGN design(state.range(0));
    for (auto _ : state) {
        std::unordered_map<GTN_ENTITY_ID, DDM_ENTITY*, HASH> map;
        // The map holds plain pointers; the database keeps the entities and outlives the map.
        for (const auto& entity : design.db.m_entities)
            map.emplace(GTN_ENTITY_ID(*entity), entity.get());
        for (const GTN_ENTITY_ID& id : design.ids)
            benchmark::DoNotOptimize(map.find(id));
    }
}

BENCHMARK(index_and_find)->Arg(10'000)->Arg(100'000);
BENCHMARK(unordered_map)->Arg(10'000)->Arg(100'000);

} // namespace

int main(int argc, char** argv) {
    const RATIOS ratios(argc, argv);
    RATIOS::print("indexing and finding 100,000 entities / 10,000",
                  ratios.of("index_and_find/100000", "index_and_find/10000"), 30);
    // Without a limit, this ratio is printed only for comparison with the line before.
    RATIOS::print("the same with std::unordered_map",
                  ratios.of("unordered_map/100000", "unordered_map/10000"));
    RATIOS::print("the index / std::unordered_map, at 100,000",
                  ratios.of("index_and_find/100000", "unordered_map/100000"));
}
