/*
 * Works out the base family anew on each call, so that it follows m_family.
 */
#include "platform/facade.h"

#include "platform/process_wide.h"

DEV_FAMILY_ENUM CMP_FACADE::get_base_family() const {
    return DEV_FAMILY_MANAGER().get_base_family_enum(m_family);
}

ZCU_FACADE_UTIL* ZCU_FACADE_UTIL::get_instance() {
    return &process_wide<ZCU_FACADE_UTIL>();
}
