// A host whose statics are older than the library's, and so are destroyed after them.

#include "tests/support/test_support.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace {

std::shared_ptr<void> owner;

void make_observer_and_exit() {
    void* module = dlopen(OBSERVER_MODULE, RTLD_NOW | RTLD_LOCAL);
    reinterpret_cast<void (*)(std::shared_ptr<void>&)>(dlsym(module, "make_observer"))(owner);
    std::exit(owner ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(ObserversDeathTest, OneMayOutliveTheStaticsOfTheLibrary) {
    EXPECT_EXIT(make_observer_and_exit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
