/*
 * Instantiates the observer base for each listed type, matching the header's extern declarations.
 */
#include "identity/ddm_observer.h"

#define INSTANTIATE(T) template class DDM_OBSERVER_BASE<T>;
DDM_FOR_EACH_OBSERVED_TYPE(INSTANTIATE)
