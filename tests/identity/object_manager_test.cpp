/*
 * Tests the caches that index the objects of a database by identity. Once initialized, a cache
 * listens to the design manager: opening a database builds its index and calls the init hook,
 * closing calls the uninit hook and drops the index. The same steps can be asked for directly, by
 * database or by design, and single objects can be managed and unmanaged in between. The fixture
 * holds one design and one database, which most tests fill before they open it, because the index
 * is built from what is there at that moment.
 */
#include "identity/gtn_ddm_object_manager.h"

#include "platform/design_manager.h"
#include "platform/identity_files.h"
#include "tests/support/test_support.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes each hook with the size of the index at that moment.
class WATCHED_CACHE : public GTN_ENTITY_CACHE_IMPL {
public:
    WATCHED_CACHE() : GTN_ENTITY_CACHE_IMPL("watched") {}

    void on_end_init_ddm_db(DDM_DB* db) override { note("init", db); }
    void on_start_uninit_ddm_db(DDM_DB* db) override { note("uninit", db); }
    // Hands over the notes and leaves none, so each call reports only the hooks since the last
    // one.
    std::vector<std::string> take_hooks() { return std::exchange(m_hooks, {}); }

private:
    // Writes "init 2" for an index of two objects and "init -" where there is none. The check
    // comes first because size raises an internal error for a database without an index.
    void note(const std::string& hook, DDM_DB* db) {
        m_hooks.push_back(hook + ' ' + (has_ddm_db(db) ? std::to_string(size(db)) : "-"));
    }

    std::vector<std::string> m_hooks;
};

class ObjectManager : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the cache is still alive while its
    // design is removed.
    ~ObjectManager() override { designs.remove_design(design); }

    DDM_ENTITY* add(const char* name, const char* library = "") {
        return db->m_entities.add<GTN_ENTITY>(name, library);
    }

    // Gives the database away to the design, so it can be called once in a test; unopened is null
    // afterwards.
    void open() { designs.open_db(design, std::move(unopened)); }

    DMS_MANAGER& designs = DMS_MANAGER::get();
    const DMS_DESIGN_HANDLE design = designs.create_design("blinker");
    std::unique_ptr<DDM_DB> unopened = std::make_unique<DDM_DB>();
    // Keeps the address for use after open has moved the ownership. It must be declared after
    // unopened, from which it is taken.
    DDM_DB* const db = unopened.get();
    WATCHED_CACHE cache;
};

// The two names differ only in case. The ordinary cache holds both, while the case-blind one sees
// a single identity and keeps the entity that was added first.
TEST_F(ObjectManager, FollowsADatabaseFromOpeningToClosing) {
    DDM_ENTITY* lower = add("alu", "work");
    DDM_ENTITY* upper = add("ALU", "work");
    GTN_LOWER_CASE_ENTITY_CACHE_IMPL case_blind("case-blind");
    EXPECT_TRUE(cache.initialize() && case_blind.initialize());
    EXPECT_STREQ(case_blind.get_name(), "case-blind");

    open();
    EXPECT_EQ(cache.find(db, GTN_ENTITY_ID("ALU", "work")), upper);
    EXPECT_EQ(cache.find(db, GTN_ENTITY_ID("ALU", "other")), nullptr);
    EXPECT_EQ(case_blind.find(db, GTN_LOWER_CASE_ENTITY_ID("Alu", "WORK")), lower);
    const auto databases = cache.get_db_iter_range();
    EXPECT_THAT(std::vector(databases.begin(), databases.end()), ElementsAre(db));

    designs.close_db(design);
    // The index still holds both objects when the uninit hook runs, and is gone once the database
    // is closed.
    EXPECT_THAT(cache.take_hooks(), ElementsAre("init 2", "uninit 2"));
    EXPECT_TRUE(cache.get_db_iter_range().empty());
}

TEST_F(ObjectManager, TheRangeWalksLeafDatabasesAndSkipsPlaceholders) {
    // A letter is an entity, a capital a placeholder, and each bar starts a leaf database.
    for (const std::string layout :
         {"", "|", "A", "A|B|", "ab", "AaBCbD", "|a", "||Aa||B|bc|", "aB|Cb|c"}) {
        DDM_DB top;
        DDM_DB* current = &top;
        std::string expected;
        // For "aB|Cb|c" the top database gets a and the placeholder B, the first leaf C and b, the
        // second c. The walk must give "abc": the top first, then the leaves in order, including
        // past empty ones.
        for (const char letter : layout) {
            if (letter == '|')
                current = top.m_leaf_dbs.add();
            else
                current->m_entities.add<GTN_ENTITY>(std::string(1, letter))
                    ->set_placeholder(letter < 'a');
            // The condition serves as the count, so the letter is appended once or not at all. The
            // upper limit keeps out the bar, which comes after z in ASCII.
            expected.append(letter >= 'a' && letter <= 'z', letter);
        }
        // The range needs only a database, so neither cache has been initialized here.
        for (const DDM_ENTITY_RANGE& range :
             {cache.get_ddm_iter_range(&top),
              GTN_LOWER_CASE_ENTITY_CACHE_IMPL("").get_ddm_iter_range(&top)}) {
            std::string walked;
            for (const DDM_ENTITY* entity : range)
                walked += entity->get_name();
            EXPECT_EQ(walked, expected) << layout;
        }
    }
}

// Two entities of one identity compete for one place. Indexing keeps the first and passes over the
// second in silence, but an explicit manage of the second is an error, while managing the first
// again is accepted.
TEST_F(ObjectManager, OneObjectOfEachIdentityIsManaged) {
    DDM_ENTITY* first = add("a");
    DDM_ENTITY* twin = add("a");
    cache.init_ddm_db(db);
    EXPECT_EQ(cache.find(db, twin), first);

    cache.manage(db, first);
    EXPECT_INTERNAL_ERROR(cache.manage(db, twin),
                          "called to manage an object whose identifier fields are the same as "
                          "those of an existing object");
    EXPECT_EQ(cache.size(db), 1u);

    // Unmanaging goes by identity: twin was not the one indexed, yet this removes the entry for
    // first. The second call finds nothing and does no harm.
    cache.unmanage(db, twin);
    cache.unmanage(db, twin);
    EXPECT_EQ(cache.find(db, first), nullptr);
    cache.manage(db, twin);
    EXPECT_EQ(cache.find(db, first), twin);

    const auto* index = cache.get_key_mgr(db);
    // Initializing again keeps the index object but refills it from the database, so first takes
    // the place back from twin.
    cache.init_ddm_db(db);
    EXPECT_EQ(cache.get_key_mgr(db), index);
    EXPECT_EQ(cache.find(db, twin), first);
}

// Two calls of initialize make two connections, hence each hook twice. Clearing drops the index
// but leaves the connections, so closing still calls the hooks, now with no index to measure.
TEST_F(ObjectManager, EachInitializeConnectsAgainAndClearingDisconnectsNothing) {
    cache.initialize();
    cache.initialize();
    open();
    cache.clear();
    EXPECT_FALSE(cache.has_ddm_db(db));
    designs.close_db(design);
    EXPECT_THAT(cache.take_hooks(), ElementsAre("init 0", "init 0", "uninit -", "uninit -"));
}

TEST_F(ObjectManager, OneThatIsDestroyedWhileItsDatabaseIsOpenLeavesNoSlot) {
    auto early = std::make_unique<WATCHED_CACHE>();
    early->initialize();
    open();
    early.reset();
    // The fixture's own cache was not initialized, so a slot counted here would be one that the
    // destroyed cache left behind.
    EXPECT_EQ(designs.ddm_db_opened.num_slots() + designs.ddm_db_closing.num_slots(), 0u);
}

TEST_F(ObjectManager, ADesignThatIsOpenAlreadyIsIndexedOnRequest) {
    // The three refusals are an empty handle, a design that is not open, and one that is open
    // without a data model.
    EXPECT_INTERNAL_ERROR(cache.init_dms_design({}), "!design.expired()");
    EXPECT_INTERNAL_ERROR(cache.uninit_dms_design(design), "design.is_db_open()");
    designs.open_db(design, nullptr);
    EXPECT_INTERNAL_ERROR(cache.init_dms_design(design), "design.ddm_db_available()");
    designs.close_db(design);

    add("a");
    open();
    // Connecting after the opening comes too late to hear of it, so no hook runs until
    // init_dms_design is called.
    cache.initialize();
    EXPECT_THAT(cache.take_hooks(), IsEmpty());
    cache.init_dms_design(design);
    cache.uninit_dms_design(design);
    EXPECT_THAT(cache.take_hooks(), ElementsAre("init 1", "uninit 1"));
    EXPECT_EQ(cache.find_key_mgr(db), nullptr);
}

TEST_F(ObjectManager, SourceFilesAreIndexedThroughTheHostsOwnRange) {
    struct FILE_CACHE
        : GTN_DDM_OBJECT_MANAGER<DDM_SOURCE_FILE, GTN_SOURCE_FILE_ID, DDM_SOURCE_FILE_RANGE> {
        using GTN_DDM_OBJECT_MANAGER::GTN_DDM_OBJECT_MANAGER;
        DDM_SOURCE_FILE_RANGE get_ddm_iter_range(DDM_DB* of) const override {
            DDM_DB_SOURCE_FILE_ITER begin, end;
            begin.setup(of);
            // The end is marked by position alone and needs no set-up with the database.
            end.m_index = DDM_DB_SOURCE_FILE_ITER::NO_POSITION;
            return {begin, end};
        }
    } files("files");

    db->m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, "a.design", "work");
    // Same path and library as the file before. Only the last field differs, and it is enough to
    // make a second identity.
    auto* variant =
        db->m_source_files.add<GTN_SOURCE_FILE>(FIO_FILE_DESIGN, "a.design", "work", "fast");
    files.initialize();
    open();
    EXPECT_EQ(files.size(db), 2u);
    EXPECT_EQ(files.find(db, GTN_SOURCE_FILE_ID("a.design", "work", "fast")), variant);
}

TEST_F(ObjectManager, MisuseIsAnInternalError) {
    DDM_ENTITY* entity = add("a");
    // Has a type of its own because find takes an object as well as an identity.
    DDM_ENTITY* const null = nullptr;
    EXPECT_THAT(internal_error_of([&] { cache.has_ddm_db(nullptr); }).file,
                testing::HasSubstr("gtn_ddm_object_manager_sys"));
    EXPECT_INTERNAL_ERROR(cache.init_ddm_db(nullptr), "db");
    EXPECT_INTERNAL_ERROR(cache.uninit_ddm_db(nullptr), "db");
    EXPECT_INTERNAL_ERROR(cache.size(db), "mgr");

    WATCHED_CACHE::KEY_MANAGER index;
    EXPECT_INTERNAL_ERROR(index.initialize(nullptr), "db");
    index.initialize(db);
    EXPECT_INTERNAL_ERROR(index.manage(null), "__m_ddm_obj");
    EXPECT_INTERNAL_ERROR(index.unmanage(null), "__m_ddm_obj");

    // Clearing puts the index back to its state before initialize. That check comes ahead of the
    // one for null, so find(null) now reports the missing initialize.
    index.clear();
    const std::string too_early = "KEY_MANAGER was not initialized before calling ";
    EXPECT_INTERNAL_ERROR(index.manage(entity), too_early + "manage");
    EXPECT_INTERNAL_ERROR(index.unmanage(entity), too_early + "unmanage");
    EXPECT_INTERNAL_ERROR(index.find(null), too_early + "find");
    EXPECT_INTERNAL_ERROR(index.find(GTN_ENTITY_ID(*entity)), too_early + "find");
}

} // namespace
