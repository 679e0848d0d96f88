#include "platform/message.h"

#include "tests/support/test_support.h"

#include <cstdlib>

using testing::ElementsAre;

namespace {

template <class... ARGUMENTS>
std::string filled(const char* format, ARGUMENTS... arguments) {
    MSG_E message(nullptr);
    message.fill_args(format, arguments...);
    return message.get_record().text;
}

template <class ARGUMENT>
auto compiles_as_argument(ARGUMENT given) -> decltype(MSG_E(nullptr).fill_args("", given), true) {
    return true;
}

bool compiles_as_argument(...) {
    return false;
}

TEST(MessageService, FillsArgumentsByNumberAndDropsTheSymbolicName) {
    EXPECT_EQ(filled("%2!d! of %1!s!, %1!s!/EX_TWO", "a", -7), "-7 of a, a");
    EXPECT_EQ(filled("either/or at 100%"), "either/or at 100%");
}

TEST(MessageService, TreatsArgumentsAsData) {
    for (const std::string& text : {std::string("%"), std::string("%2!s! %s %n {}"),
                                    std::string("a/EX_TAIL"), std::string(100000, 'x')})
        EXPECT_EQ(filled("%1!s! %2!s!/EX_DATA", text.c_str(), text.c_str()), text + ' ' + text);
}

TEST(MessageService, AnArgumentListIsNeverTakenForAnArgument) {
    va_list list = {};
    EXPECT_FALSE(compiles_as_argument(list));
    EXPECT_TRUE(compiles_as_argument("text"));

    MSG_E message(nullptr);
    message.fill_args("%1!d!", 0);
    EXPECT_EQ(message.get_record().text, "0") << "nor is a zero taken for a null list";
}

TEST(MessageService, PrintsWhenNobodyCollects) {
    const auto post_and_exit = [] {
        { HOST::MESSAGE_COLLECTOR gone_by_then; }
        MSG_TEXT_LOCATION_SCHEMA location("top.design", 3, 9);
        MSG_W warning(nullptr);
        warning.fill_args("Odd %1!s!/WX_ODD", "width");
        warning.set_id(12);
        warning.add_location("top.design", &location, "", "");
        warning.post();
        std::exit(0);
    };
    EXPECT_EXIT(post_and_exit(), testing::ExitedWithCode(0),
                "top.design:3:9: Warning \\(12\\): Odd width\\s");
}

TEST(MessageService, AbortsAtAnInternalErrorThatNoHandlerThrows) {
    const auto report = [] {
        HOST::set_internal_error_handler([](const HOST::INTERNAL_ERROR&) {});
        MSG_INTERNAL_ERROR::report("a < b", "X", "x.cpp", 5);
    };
    EXPECT_DEATH(report(), "x.cpp:5: Internal error in X: a < b");
}

TEST(MessageService, TheNewestLiveCollectorCollects) {
    auto first = std::make_unique<HOST::MESSAGE_COLLECTOR>();
    HOST::MESSAGE_COLLECTOR second;
    msg_local_vdebug_no_checking_impl("X", "%d", 1);
    first.reset();
    msg_local_vdebug_no_checking_impl("X", "%d", 2);
    EXPECT_THAT(second.take_debug_lines(), ElementsAre("1", "2"));
}

TEST(MessageService, IdsAreRegisteredWhileTheirRegistrarLives) {
    const unsigned int ids[] = {7};
    const MSG_POST_TYPE types[] = {MSG_POST_WARNING};
    {
        const MSG_ID_REGISTRAR registrar(ids, types, 1);
        EXPECT_EQ(HOST::registered_message_type(7), MSG_POST_WARNING);
    }
    EXPECT_FALSE(HOST::registered_message_type(7));
}

} // namespace
