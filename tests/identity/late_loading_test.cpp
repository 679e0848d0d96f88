// A host whose statics are older than the library's, and so are destroyed after them.

#include "tests/support/test_support.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace {

std::shared_ptr<void> owner;

void make_and_exit(const char* maker) {
    void* module = dlopen(OBSERVER_MODULE, RTLD_NOW | RTLD_LOCAL);
    reinterpret_cast<void (*)(std::shared_ptr<void>&)>(dlsym(module, maker))(owner);
    std::exit(owner ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(ObserversDeathTest, OneMayOutliveTheStaticsOfTheLibrary) {
    EXPECT_EXIT(make_and_exit("make_observer"), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(RegistryDeathTest, ACopyOfAHandleMayOutliveIt) {
    EXPECT_EXIT(make_and_exit("make_handle_copies"), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
