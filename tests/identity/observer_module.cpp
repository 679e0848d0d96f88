// A module of its own for the observer tests to load. Its observer lives until the module goes.

#include "identity/ddm_observer.h"

#include <memory>

namespace {

struct COUNTING_OBSERVER : DDM_OBSERVER<DDM_PORT> {
    COUNTING_OBSERVER() : DDM_OBSERVER(1) {}
    void enabled(bool /*on*/) override { ++calls; }

    int calls = 0;
} observer;

} // namespace

extern "C" NIVRA_EXPORT int switch_ports_on_and_count_calls() {
    DDM_OBSERVER<DDM_PORT>::set_enabled(true);
    return observer.calls;
}

extern "C" NIVRA_EXPORT void make_observer(std::shared_ptr<void>& owner) {
    owner = std::make_shared<COUNTING_OBSERVER>();
}
