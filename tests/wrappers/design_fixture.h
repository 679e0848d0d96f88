/// A project that has both databases, and leaves the process-wide state as it found it.
#pragma once

#include "nivra_ddm_wrapper.h"
#include "platform/data_model_instances.h"
#include "platform/design_manager.h"
#include "platform/facade.h"
#include "platform/identity_files.h"
#include "platform/identity_statements.h"
#include "tests/support/test_support.h"

using WRAPPER = NIVRA_DDM_WRAPPER;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// The text the tests look for in the internal error raised when a lookup needs the design's
// database and none is open.
constexpr const char* NO_DATA_MODEL = "dms_design.ddm_db_available()";

/// Starts in the hierarchy flow, with the netlist writer on the hierarchy database.
class Design : public testing::Test {
protected:
    // The order matters: `db` is a plain pointer into the manager, which takes ownership of the
    // database in `open_db`, so it can only be fetched afterwards. It dangles once a test closes
    // or removes the design.
    Design() {
        HOST::set_project_directory("/project");
        facade.m_action_pt_inst = &ns;
        ZCU_FACADE_UTIL::get_instance()->set_facade(&facade);
        DMS_MANAGER::get().open_db(design, std::make_unique<DDM_DB>());
        db = design.get_ddm_db();
        WRAPPER::set_dms_design(design);
    }

    ~Design() override {
        // Handles made with `new` in the tests are left to the registry. They go first, while `ns`
        // and the design's database that they refer to still exist.
        WRAPPER::cleanup_wrappers();
        DMS_MANAGER::get().remove_design(design);
        NIVRA_SYNTH_AS_SERVICE::clear();
        // `clear` resets the flag only along with a service; a test that set the flag by hand,
        // with no service created, needs this line.
        WRAPPER::set_sas_flow(false);
        WRAPPER::enable_ddm_flow(false);
        CDB_SNAW::m_using_ddm = false;
        CDB_SNAW::m_ddm_db = nullptr;
        ZCU_FACADE_UTIL::get_instance()->set_facade(nullptr);
        HOST::set_project_directory("");
    }

    static void serve(DDM_DB* service_db) {
        // The service only borrows the database: callers pass members, locals or `db`. Null gives
        // a service without a database.
        NIVRA_SYNTH_AS_SERVICE::create();
        NIVRA_SYNTH_AS_SERVICE::get()->set_ddm_db(service_db);
    }

    GTN_SOURCE_FILE* add_ddm_file(const std::string& name, const std::string& library = "") {
        return db->m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, name, library);
    }

    const NIVRA_WRAPPERS& registry = WRAPPER::m_Wrps;
    HDB_NAMESPACE ns;
    CMP_FACADE facade;
    DMS_DESIGN_HANDLE design = DMS_MANAGER::get().create_design("/project/design");
    DDM_DB* db = nullptr;
};

/// Runs a test in each flow. What it adds goes to the database of that flow alone.
class EitherFlow : public Design, public testing::WithParamInterface<bool> {
protected:
    EitherFlow() { WRAPPER::enable_ddm_flow(ddm); }

    /// These two return the database's object and make no handle.
    void* add_file(const std::string& name, const char* library = "") {
        if (ddm)
            return add_ddm_file(name, library);
        return ns.create_source_file(FIO_PATH(name), FIO_FILE_DESIGN, "", library, nullptr, {});
    }

    void* add_entity(const std::string& name, void* file = nullptr, const char* library = "",
                     HDB_DESIGN_UNIT::TYPE type = HDB_DESIGN_UNIT::DU_CASE_AWARE_HDL) {
        // A null `file` makes an entity without a file. The pointer must come from `add_file` in
        // the same flow, as it is cast back to that flow's type unchecked.
        if (ddm) {
            auto* entity =
                db->m_entities.add<GTN_ENTITY>(name, library, static_cast<std::uint8_t>(type));
            entity->set_source_file(static_cast<GTN_SOURCE_FILE*>(file));
            return entity;
        }
        HDB_ENTITY* entity = ns.add_entity(name, library, type);
        entity->set_file(static_cast<HDB_SOURCE_FILE*>(file));
        return entity;
    }

    NIVRA_SRC_FILE* file_handle(void* file) const {
        // Makes a new handle on each call, unlike the lookups of the wrapper, so a test can hold
        // two handles of one object.
        if (ddm)
            return new NIVRA_GTN_SRC_FILE(static_cast<GTN_SOURCE_FILE*>(file));
        return new NIVRA_HDB_SRC_FILE(static_cast<HDB_SOURCE_FILE*>(file));
    }

    NIVRA_ENTITY* entity_handle(void* entity) const {
        if (ddm)
            return new NIVRA_GTN_ENTITY(static_cast<GTN_ENTITY*>(entity));
        return new NIVRA_HDB_ENTITY(static_cast<HDB_ENTITY*>(entity));
    }

    /// A handle of a new file in the database that the flow does not select.
    NIVRA_SRC_FILE* foreign_file_handle(const char* name) {
        if (ddm)
            return new NIVRA_HDB_SRC_FILE(
                ns.create_source_file(name, HDB_SOURCE_FILE::TYPE_DESIGN));
        return new NIVRA_GTN_SRC_FILE(add_ddm_file(name));
    }

    void* object_of(NIVRA_SRC_FILE* handle) const {
        // A null handle gives null, so a lookup that finds nothing can be compared with `nullptr`
        // like any other result. Otherwise the address is that of the same type `add_file`
        // returned, and the two compare equal.
        if (!handle)
            return nullptr;
        return ddm ? static_cast<void*>(handle->get_gtn_file()) : handle->get_hdb_file();
    }

    void* object_of(NIVRA_ENTITY* handle) const {
        if (!handle)
            return nullptr;
        return ddm ? static_cast<void*>(handle->get_gtn_entity()) : handle->get_hdb_entity();
    }

    /// Assigns on `entity`, or globally for an empty one, at that line of "top.zsf".
    void assign(const std::string& entity, ACF_VARIABLE_TYPE_ENUM variable,
                const std::string& value, unsigned int line = 0,
                ASSIGNMENT_FLAGS::FLAG_ENUM flag = ASSIGNMENT_FLAGS::FLAG_IS_GENERATED) {
        if (ddm) {
            HOST::add_assignment(*db, entity, variable, value, "top.zsf", line)->set_flag(flag);
            return;
        }
        HDB_SECTION* section =
            entity.empty()
                ? &ns
                : ns.find_or_add_component(entity)->find_or_add_section(ACF_SECTION_ENTITY);
        section->assign({variable, value, "top.zsf:" + std::to_string(line)})
            ->set_flag(flag, nullptr);
    }

    // Set by its initializer, so it is ready when the constructor's body selects the flow.
    const bool ddm = GetParam();
};
