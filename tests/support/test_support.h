/// What every test program shares. In these programs an internal error throws its report.
#pragma once

#include "nivra_check.h"
#include "platform/configuration.h"
#include "platform/message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

/// The internal error that `action` raises; one with the expression "(none)" when it raises none.
HOST::INTERNAL_ERROR internal_error_of(const std::function<void()>& action);

#define EXPECT_INTERNAL_ERROR(statement, text)                                                     \
    EXPECT_EQ(internal_error_of([&] { statement; }).expression, text)

/// Sets a configuration switch while it lives, and leaves the key absent.
class SCOPED_SWITCH {
public:
    SCOPED_SWITCH(std::string key, bool on) : m_key(std::move(key)) { HOST::set_switch(m_key, on); }
    ~SCOPED_SWITCH() { HOST::clear_configuration(m_key); }

private:
    std::string m_key;
};

/// Collects messages, and the library's debug lines up to `level`, while it lives.
class DEBUG_COLLECTOR : public HOST::MESSAGE_COLLECTOR {
public:
    explicit DEBUG_COLLECTOR(MSG_D_LEVEL level = MSG_D_NORMAL) {
        HOST::set_debug_level(NIVRA_MODULE_TAG, level);
    }
    ~DEBUG_COLLECTOR() override { HOST::set_debug_level(NIVRA_MODULE_TAG, MSG_D_OFF); }
};
