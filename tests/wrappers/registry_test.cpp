#include "tests/wrappers/design_fixture.h"

#include <cstdlib>

namespace {

/// One form of handle, and where the registry keeps it.
template <class FORM>
class Registry : public Design {
protected:
    static constexpr bool IS_FILE = std::is_base_of_v<NIVRA_SRC_FILE, FORM>;
    static constexpr bool IS_DDM =
        std::is_same_v<FORM, NIVRA_GTN_SRC_FILE> || std::is_same_v<FORM, NIVRA_GTN_ENTITY>;

    Registry() { WRAPPER::enable_ddm_flow(IS_DDM); }

    auto* add_object() {
        if constexpr (IS_FILE && IS_DDM)
            return add_ddm_file("a.design");
        else if constexpr (IS_FILE)
            return ns.create_source_file("a.design", {});
        else if constexpr (IS_DDM)
            return db->m_entities.template add<GTN_ENTITY>("a");
        else
            return ns.add_entity("a", "", {});
    }

    static void* find(void* object) {
        if constexpr (IS_FILE)
            return WRAPPER::find_base_sf_wrp(object);
        else
            return WRAPPER::find_base_ent_wrp(object);
    }

    std::size_t owned() const { return registry.m_sf_wrps.size() + registry.m_ent_wrps.size(); }
    std::size_t mapped() const {
        return registry.m_base_sf_wrps.size() + registry.m_base_ent_wrps.size();
    }
};

using FORMS =
    testing::Types<NIVRA_HDB_SRC_FILE, NIVRA_GTN_SRC_FILE, NIVRA_HDB_ENTITY, NIVRA_GTN_ENTITY>;
TYPED_TEST_SUITE(Registry, FORMS, );

TYPED_TEST(Registry, MapsTheNewestHandleUntilAnyHandleOfTheObjectIsDeleted) {
    auto* object = this->add_object();
    auto* older = new TypeParam(object);
    auto* newer = new TypeParam(object);
    delete new TypeParam(*newer);
    EXPECT_EQ(this->find(object), newer);
    EXPECT_EQ(this->owned(), 2U);

    delete older;
    EXPECT_EQ(this->mapped(), 0U);
    EXPECT_EQ(this->owned(), 1U);
}

TYPED_TEST(Registry, ForgetsADeletedHandleWhateverTheFlowWasThenAndIsNow) {
    auto* object = this->add_object();
    for (const bool then : {false, true})
        for (const bool now : {false, true}) {
            WRAPPER::enable_ddm_flow(then);
            auto* handle = new TypeParam(object);
            const bool is_own_flow = then == this->IS_DDM;
            EXPECT_EQ(this->find(object), is_own_flow ? handle : nullptr);
            EXPECT_EQ(this->find(nullptr), is_own_flow ? nullptr : handle);

            WRAPPER::enable_ddm_flow(now);
            delete handle;
            EXPECT_EQ(this->mapped() + this->owned(), 0U) << then << now;
        }
}

TYPED_TEST(Registry, NoLongerMapsAnObjectToAHandleThatWasAssignedAnother) {
    auto* first = this->add_object();
    auto* second = this->add_object();
    auto* handle = new TypeParam(first);
    auto* other = new TypeParam(second);

    TypeParam copy = *handle;
    *handle = copy;
    copy = *other;
    EXPECT_EQ(this->find(first), handle);

    *handle = *other;
    EXPECT_EQ(this->find(first), nullptr);
    EXPECT_EQ(this->find(second), other);
    delete handle;
    EXPECT_EQ(this->mapped(), 0U) << "it had become a handle of the second object";
    EXPECT_EQ(this->owned(), 1U);
}

TEST_F(Design, CleanUpDeletesFilesBeforeEntities) {
    static std::string order;
    struct FILE_HANDLE : NIVRA_HDB_SRC_FILE {
        using NIVRA_HDB_SRC_FILE::NIVRA_HDB_SRC_FILE;
        ~FILE_HANDLE() override { order += WRAPPER::m_cleanup_mode ? "file " : "?"; }
    };
    struct ENTITY_HANDLE : NIVRA_HDB_ENTITY {
        using NIVRA_HDB_ENTITY::NIVRA_HDB_ENTITY;
        ~ENTITY_HANDLE() override { order += "entity"; }
    };
    new ENTITY_HANDLE(ns.add_entity("a", "", {}));
    new FILE_HANDLE(ns.create_source_file("a.design", {}));

    WRAPPER::cleanup_wrappers();
    EXPECT_EQ(std::exchange(order, ""), "file entity");
    EXPECT_FALSE(WRAPPER::m_cleanup_mode);
    EXPECT_THAT(registry.m_base_sf_wrps, IsEmpty());
    EXPECT_THAT(registry.m_base_ent_wrps, IsEmpty());
}

TEST_F(Design, ACleanUpThatTheReportInterruptsChangesNothing) {
    struct FAILING_REPORT : DEBUG_COLLECTOR {
        void write(const MSG_RECORD& /*record*/) override { throw std::bad_alloc(); }
    } report;
    NIVRA_ENTITY* handle = new NIVRA_HDB_ENTITY(ns.add_entity("a", "", {}));
    EXPECT_THROW(WRAPPER::cleanup_wrappers(), std::bad_alloc);
    ASSERT_FALSE(WRAPPER::m_cleanup_mode);
    delete handle;
    EXPECT_THAT(registry.m_ent_wrps, IsEmpty());
}

// The counters and connections last as long as the process, so this needs one of its own.
TEST(RegistryDeathTest, ClosingAnyDataModelCleansUpOncePerInit) {
    const auto run = [] {
        const auto open_and_close = [](const char* announcement) {
            std::fputs(announcement, stderr);
            const DMS_DESIGN_HANDLE design = DMS_MANAGER::get().create_design("other");
            DMS_MANAGER::get().open_db(design, std::make_unique<DDM_DB>());
            DMS_MANAGER::get().remove_design(design);
        };
        HOST::set_debug_level(NIVRA_MODULE_TAG, MSG_D_NORMAL);
        WRAPPER::init();
        open_and_close("unused;");

        static HDB_NAMESPACE ns;
        new NIVRA_HDB_ENTITY(ns.add_entity("a", "", {}));
        new NIVRA_HDB_SRC_FILE(ns.create_source_file("a.design", {}));
        new NIVRA_HDB_SRC_FILE(ns.create_source_file("b.design", {}));
        delete new NIVRA_HDB_SRC_FILE(ns.create_source_file("c.design", {}));
        WRAPPER::init();
        open_and_close("used;");

        new NIVRA_HDB_ENTITY(ns.add_entity("b", "", {}));
        std::fputs("exit;", stderr);
        std::exit(0);
    };
    const auto line = [](const std::string& files, const std::string& entities) {
        return "Debug: Deleting NIVRA_WRAPPERS: NIVRA_SOURCE_FILE: total used " + files +
               ". NIVRA_ENTITY: total used " + entities + "\r?\n";
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0),
                "unused;used;" + line("3, current 2", "1, current 1") +
                    line("3, current 0", "1, current 0") + "exit;" +
                    line("3, current 0", "2, current 1"));
}

} // namespace
