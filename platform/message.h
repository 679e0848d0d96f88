/// The message service: numbered messages with their locations, debug lines and internal errors.
///
/// Everything goes to the standard error stream unless the host collects it (see the end).
#pragma once

#include "platform/export.h"

#include <cstdarg>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

enum MSG_POST_TYPE { MSG_POST_ERROR = 0, MSG_POST_WARNING = 2, MSG_POST_DEBUG = 3 };

/// How much a debug line says. Enabling a level enables those below it.
enum MSG_D_LEVEL { MSG_D_OFF = 0, MSG_D_BRIEF = 1, MSG_D_NORMAL = 2, MSG_D_VERBOSE = 3 };

class PLATFORM_EXPORT MSG_INTERNAL_ERROR {
public:
    /// Hands a broken invariant to the host's handler, which may throw. If there is none, or it
    /// returns, prints the report and aborts.
    [[noreturn]] static void report(const char* expression, const char* module, const char* file,
                                    int line);
};

/// The name of whatever a location lies in.
class MSG_IDENTIFIER {
public:
    explicit MSG_IDENTIFIER(std::string text) : m_text(std::move(text)) {}
    const std::string& get_string() const { return m_text; }

private:
    std::string m_text;
};

class MSG_TEXT_LOCATION_SCHEMA;

/// A place that a message can point to. This base names a source and nothing within it.
class PLATFORM_EXPORT MSG_LOCATION_SCHEMA {
public:
    explicit MSG_LOCATION_SCHEMA(std::string source);
    virtual ~MSG_LOCATION_SCHEMA();

    const MSG_IDENTIFIER& get_unmodified_source() const { return m_source; }

    /// This location if it is a text location, else null.
    virtual MSG_TEXT_LOCATION_SCHEMA* cast_to_text();

protected:
    MSG_LOCATION_SCHEMA(const MSG_LOCATION_SCHEMA&) = default;
    MSG_LOCATION_SCHEMA& operator=(const MSG_LOCATION_SCHEMA&) = default;

private:
    MSG_IDENTIFIER m_source;
};

/// A line and column of a file.
class PLATFORM_EXPORT MSG_TEXT_LOCATION_SCHEMA : public MSG_LOCATION_SCHEMA {
public:
    MSG_TEXT_LOCATION_SCHEMA(std::string file, int line, int column);

    virtual int get_line() const;
    virtual int get_column() const;
    MSG_TEXT_LOCATION_SCHEMA* cast_to_text() override;

private:
    int m_line = 0;
    int m_column = 0;
};

/// All that a message says, as plain data.
struct MSG_RECORD {
    struct LOCATION {
        std::string source;
        int line = 0; ///< 0, like the column, unless it was a text location.
        int column = 0;
        std::string text1;
        std::string text2;
    };

    MSG_POST_TYPE type = MSG_POST_ERROR;
    unsigned int id = 0;
    std::string text;
    std::vector<LOCATION> locations;
};

class MSG_POST;

/// Where posted messages go. This base prints them.
class PLATFORM_EXPORT MSG_REPORT {
public:
    virtual ~MSG_REPORT();

    /// Whether the report wants the message: here, unless its id is suppressed.
    virtual bool accepts(const MSG_POST& message) const;
    virtual void write(const MSG_RECORD& record);
};

/// The report of every message that has none of its own. Never null.
PLATFORM_EXPORT MSG_REPORT* msg_get_default_report();

class PLATFORM_EXPORT MSG_INDEX {
public:
    static MSG_INDEX* get_default_index();

    virtual ~MSG_INDEX();
    virtual bool is_suppressed(unsigned int id) const;
};

/// The text and id of a message.
class PLATFORM_EXPORT MSG_BASE {
public:
    virtual ~MSG_BASE();

    /// Sets the text. In `format`, "%1!s!" stands for the first argument, a `const char*`, and
    /// "%2!d!" for the second, an `int`; a closing "/" with the id's symbolic name is dropped.
    /// Arguments are data: nothing in them is interpreted.
    void fill_args(const char* format, ...);

    /// The same from an argument list.
    void fill_args_from_list(const char* format, va_list arguments);

    /// A list is no argument. On Windows a `va_list` is a `char*`, so there a lone text must be
    /// given as a `const char*`.
    template <class LIST, class = std::enable_if_t<!std::is_null_pointer_v<LIST>>>
    auto fill_args(const char* format, LIST arguments)
        -> decltype(fill_args_from_list(format, arguments)) = delete;

    virtual void set_id(unsigned int id);
    const MSG_RECORD& get_record() const { return m_record; }

protected:
    explicit MSG_BASE(MSG_POST_TYPE type);
    virtual std::string render(const char* format, va_list arguments) const;

    MSG_RECORD m_record;
};

/// A message that can be located and posted. Whoever made it deletes it.
class PLATFORM_EXPORT MSG_POST : public MSG_BASE {
public:
    /// Notes what `location` says; the caller keeps the location. False for a null one.
    virtual bool add_location(const std::string& source, MSG_LOCATION_SCHEMA* location,
                              const std::string& text1, const std::string& text2);

    /// Writes the message to its report, and answers whether it did.
    virtual bool post();

protected:
    /// `report` is borrowed; null means the default report at the time of posting.
    MSG_POST(MSG_POST_TYPE type, MSG_REPORT* report);

private:
    MSG_REPORT* m_report = nullptr;
};

class PLATFORM_EXPORT MSG_E : public MSG_POST {
public:
    explicit MSG_E(MSG_REPORT* report);
};

class PLATFORM_EXPORT MSG_W : public MSG_POST {
public:
    explicit MSG_W(MSG_REPORT* report);
};

/// Takes the place of a suppressed warning: posting it does nothing.
class PLATFORM_EXPORT MSG_W_NULL : public MSG_W {
public:
    MSG_W_NULL();
    bool post() override;
};

/// A debug message. Its format is printf-style, and it is posted only once enabled.
class PLATFORM_EXPORT MSG_D : public MSG_POST {
public:
    explicit MSG_D(MSG_REPORT* report);

    /// Whether `module` has any debug level enabled; for null, whether any module has.
    static bool debug_messages_enabled(const char* module);

    /// Enables this message exactly when `module` has `level` enabled, and answers which.
    virtual bool set_enabled(const char* module, MSG_D_LEVEL level);
    bool post() override;

protected:
    std::string render(const char* format, va_list arguments) const override PLATFORM_PRINTF(2, 0);

private:
    bool m_enabled = false;
};

/// Whether the service can be used. This one always can, from before the first static constructor.
extern PLATFORM_EXPORT bool msg_initialized;

/// Writes a printf-style debug line if `module` has `level` enabled, and answers whether it did.
PLATFORM_EXPORT bool msg_local_vdebug(const char* module, MSG_D_LEVEL level, const char* format,
                                      va_list arguments) PLATFORM_PRINTF(3, 0);

/// Writes a printf-style debug line whatever is enabled.
PLATFORM_EXPORT void msg_local_vdebug_no_checking_impl(const char* module, const char* format, ...)
    PLATFORM_PRINTF(2, 3);

/// Keeps a module's message ids registered while it lives. The two tables are borrowed.
class PLATFORM_EXPORT MSG_ID_REGISTRAR {
public:
    MSG_ID_REGISTRAR(const unsigned int* ids, const MSG_POST_TYPE* types, std::size_t count);
    ~MSG_ID_REGISTRAR();
    MSG_ID_REGISTRAR(const MSG_ID_REGISTRAR&) = delete;
    MSG_ID_REGISTRAR& operator=(const MSG_ID_REGISTRAR&) = delete;

private:
    const unsigned int* m_ids = nullptr;
    std::size_t m_count = 0;
};

namespace HOST {

/// While it lives, it is the default report, and keeps what is posted instead of printing it.
/// Of several collectors, the newest one collects.
class PLATFORM_EXPORT MESSAGE_COLLECTOR : public MSG_REPORT {
public:
    MESSAGE_COLLECTOR();
    ~MESSAGE_COLLECTOR() override;
    MESSAGE_COLLECTOR(const MESSAGE_COLLECTOR&) = delete;
    MESSAGE_COLLECTOR& operator=(const MESSAGE_COLLECTOR&) = delete;

    void write(const MSG_RECORD& record) override;

    /// The errors and warnings since the last call, oldest first.
    std::vector<MSG_RECORD> take_messages() { return std::exchange(m_messages, {}); }

    /// The debug lines since the last call, oldest first.
    std::vector<std::string> take_debug_lines() { return std::exchange(m_debug_lines, {}); }

private:
    std::vector<MSG_RECORD> m_messages;
    std::vector<std::string> m_debug_lines;
};

/// The line that the service prints for a message: "file:3:7: Error (12): text".
PLATFORM_EXPORT std::string to_string(const MSG_RECORD& record);

PLATFORM_EXPORT void set_debug_level(const std::string& module, MSG_D_LEVEL level);
PLATFORM_EXPORT void set_suppressed(unsigned int id, bool suppressed);

/// The type under which `id` is registered now, if it is.
PLATFORM_EXPORT std::optional<MSG_POST_TYPE> registered_message_type(unsigned int id);

struct INTERNAL_ERROR {
    std::string expression;
    std::string module;
    std::string file;
    int line = 0;
};

using INTERNAL_ERROR_HANDLER = void (*)(const INTERNAL_ERROR&);

/// Installs the handler, null for none, and returns the one it replaces.
PLATFORM_EXPORT INTERNAL_ERROR_HANDLER set_internal_error_handler(INTERNAL_ERROR_HANDLER handler);

} // namespace HOST
