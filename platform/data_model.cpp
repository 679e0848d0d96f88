#include "platform/data_model.h"

#include "platform/data_model_constraints.h"
#include "platform/data_model_instances.h"

#include <functional>

DDM_SOURCE_FILE::~DDM_SOURCE_FILE() = default;

bool DDM_SOURCE_FILE_COMPARE::operator()(const DDM_SOURCE_FILE* a, const DDM_SOURCE_FILE* b) const {
    const int order = a->get_full_name().compare(b->get_full_name());
    return order != 0 ? order < 0 : std::less<>()(a, b);
}

DDM_ENTITY::~DDM_ENTITY() = default;

DDM_DB::DDM_DB() = default;

DDM_DB::~DDM_DB() = default;

DDM_MODULE* DDM_DB::add_module(std::string name, DDM_ENTITY* entity) {
    return m_modules.add(this, std::move(name), entity);
}

DDM_INSTANCE* DDM_DB::unfold(DDM_MODULE* top) {
    DDM_INSTANCE* instance = m_instances.add(top->get_name(), top);
    unfold(instance, nullptr);
    return instance;
}

void DDM_DB::unfold(DDM_INSTANCE* instance, DDM_UNFOLDED_INSTANCE* parent) {
    DDM_UNFOLDED_INSTANCE* unfolded = m_unfolded_instances.add(instance, parent);
    instance->m_unfolded.push_back(unfolded);
    for (DDM_INSTANCE* child : instance->get_module()->get_instances())
        unfold(child, unfolded);
}
