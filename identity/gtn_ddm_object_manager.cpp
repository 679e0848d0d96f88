#include "identity/gtn_ddm_object_manager_sys.h"

template class GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_ENTITY_ID, DDM_ENTITY_RANGE>;
template class GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_LOWER_CASE_ENTITY_ID, DDM_ENTITY_RANGE>;
template class GTN_DDM_OBJECT_MANAGER<DDM_SOURCE_FILE, GTN_SOURCE_FILE_ID, DDM_SOURCE_FILE_RANGE>;

namespace {

bool is_at_an_entry(const DDM_DB_ENTITY_ITER& iterator) {
    return iterator.m_index != DDM_DB_ENTITY_ITER::NO_POSITION &&
           iterator.m_index <= iterator.m_last_index;
}

DDM_ENTITY_RANGE entities_of(DDM_DB* db) {
    DDM_DB_ENTITY_ITER end;
    end.setup_leaf_dbs_iter(db);
    if (end.m_walks_leaf_dbs)
        end.m_leaf_db = end.m_leaf_dbs_end;
    end.m_index = DDM_DB_ENTITY_ITER::NO_POSITION;

    DDM_DB_ENTITY_ITER begin;
    begin.setup(db);
    if (!begin.m_leaf_dbs_are_set_up)
        begin.setup_leaf_dbs_iter(db);
    if (!is_at_an_entry(begin))
        begin.increment();
    while (is_at_an_entry(begin) && begin.should_skip())
        begin.increment();
    return {begin, end};
}

} // namespace

DDM_ENTITY_RANGE GTN_ENTITY_CACHE_IMPL::get_ddm_iter_range(DDM_DB* db) const {
    return entities_of(db);
}

DDM_ENTITY_RANGE GTN_LOWER_CASE_ENTITY_CACHE_IMPL::get_ddm_iter_range(DDM_DB* db) const {
    return entities_of(db);
}
