#include "tests/support/test_support.h"

#include <stdexcept>

namespace {

struct REPORTED : std::logic_error {
    explicit REPORTED(const HOST::INTERNAL_ERROR& error)
        : std::logic_error("internal error: " + error.expression), report(error) {}

    HOST::INTERNAL_ERROR report;
};

} // namespace

HOST::INTERNAL_ERROR internal_error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const REPORTED& reported) {
        return reported.report;
    }
    return {"(none)", "", "", 0};
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A death test starts the program afresh, as it must on Windows, and so sees pristine statics.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HOST::set_internal_error_handler(
        [](const HOST::INTERNAL_ERROR& error) { throw REPORTED(error); });
    return RUN_ALL_TESTS();
}
