#pragma once

#include "nivra_ddm_wrapper.h"
#include "nivra_elab_info_core.h"
#include "nivra_string_table.h"
#include "platform/facade.h"
#include "platform/hierarchy_db.h"
#include "platform/netlist.h"
#include "platform/parameters.h"
#include "tests/support/attribute_text.h"
#include "tests/support/test_support.h"

#include <cstdlib>
#include <memory>

using RECORDS = std::list<NIVRA_ASGN_TYPE>;
using DEFAULT_VALUES = std::list<NIVRA_ELABORATE_INFO::DEFAULT_VALUE>;

/// Frees what the taker of assignment records owes.
inline void delete_locations(RECORDS& records) {
    for (NIVRA_ASGN_TYPE& record : records)
        delete std::exchange(record.location, nullptr);
}

/// Runs `body` in a fresh process, where the switches that are read once have not been read yet.
#define EXPECT_PASSES_IN_A_NEW_PROCESS(body)                                                       \
    EXPECT_EXIT((body(), std::exit(HasFailure())), testing::ExitedWithCode(0), "")

/// A hierarchy of `top|core|u1`, and all that a context is set up with.
class CONTEXT_FIXTURE : public testing::Test {
protected:
    CONTEXT_FIXTURE() {
        facade.m_action_pt_inst = &ns;
        ZCU_FACADE_UTIL::get_instance()->set_facade(&facade);
    }

    ~CONTEXT_FIXTURE() override {
        ZCU_FACADE_UTIL::get_instance()->set_facade(nullptr);
        NIVRA_DDM_WRAPPER::cleanup_wrappers();
        for (const auto& entry : locations)
            delete entry.second;
    }

    NIVRA_ENTITY* entity_of_type(int type) {
        return new NIVRA_HDB_ENTITY(ns.add_entity("leaf", "", HDB_DESIGN_UNIT::TYPE(type)));
    }

    /// Sets `target` up for the instance u1.
    void set_up(NIVRA_ELAB_INFO_CORE& target, NIVRA_GROUP_NAME_MAP* its_groups = nullptr,
                DEFAULT_VALUES* its_defaults = nullptr) {
        target.initialize(nullptr, u1, &component, &locations, its_groups, &ns, table.get(),
                          &facade, its_defaults, nullptr);
    }

    const char* interned(const std::string& text) {
        return table->find_string(text.data(), text.size());
    }

    std::unique_ptr<NIVRA_STRING_TABLE> table = std::make_unique<NIVRA_STRING_TABLE>();
    HDB_NAMESPACE ns;
    HDB_INSTANCE_NAME* const core =
        ns.add_instance(ns.add_instance(nullptr, "top", "top"), "core", "core");
    HDB_INSTANCE_NAME* const u1 = ns.add_instance(core, "u1", "leaf");
    CMP_FACADE facade;
    CDB_SGATE_COMPONENT component{"rtl"};
    NIVRA_MSG_LOCATION_MAP locations;
    MSG_TEXT_LOCATION_SCHEMA here{"top.design", 12, 5};
    DEBUG_COLLECTOR collector;
    NIVRA_ELAB_INFO_CORE context;
};

/// A location that counts its own deletion.
template <class BASE>
class WATCHED : public BASE {
public:
    template <class... ARGUMENTS>
    explicit WATCHED(int& deletions, ARGUMENTS... arguments)
        : BASE(arguments...), m_deletions(deletions) {}
    ~WATCHED() override { ++m_deletions; }

private:
    int& m_deletions;
};
