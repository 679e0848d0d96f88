// The library is compiled with BOOST_ENABLE_ASSERT_HANDLER, so Boost's assertions end here.

#include "nivra_check.h"

#include <boost/assert.hpp>

void boost::assertion_failed(const char* expr, const char* /*function*/, const char* file,
                             long line) {
    MSG_INTERNAL_ERROR::report(expr, NIVRA_MODULE_TAG, file, static_cast<int>(line));
}

void boost::assertion_failed_msg(const char* expr, const char* /*msg*/, const char* function,
                                 const char* file, long line) {
    assertion_failed(expr, function, file, line);
}
