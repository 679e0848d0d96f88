// A module of its own for the observer test to load. Its observer lives until the module goes.

#include "identity/ddm_observer.h"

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
