#include "platform/message.h"

#include "platform/memory.h"
#include "platform/process_wide.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

namespace {

struct MESSAGE_SERVICE {
    MSG_REPORT printer;
    MSG_INDEX index;
    std::vector<MSG_REPORT*> collectors;
    std::set<unsigned int> suppressed_ids;
    std::multimap<unsigned int, MSG_POST_TYPE> registered_ids;
    std::map<std::string, MSG_D_LEVEL, std::less<>> debug_levels; ///< Enabled modules only.
    HOST::INTERNAL_ERROR_HANDLER internal_error_handler = nullptr;
};

MESSAGE_SERVICE& service() {
    return process_wide<MESSAGE_SERVICE>();
}

bool is_debug_enabled(const char* module, MSG_D_LEVEL level) {
    const auto entry = service().debug_levels.find(std::string_view(module));
    return entry != service().debug_levels.end() && level <= entry->second;
}

PLATFORM_PRINTF(1, 0) void write_debug_line(const char* format, va_list arguments) {
    MSG_RECORD record;
    record.type = MSG_POST_DEBUG;
    MEM_DETAIL::stl_raw_vsprintf(record.text, format, arguments);
    msg_get_default_report()->write(record);
}

std::string_view without_symbolic_name(std::string_view format) {
    const std::size_t last = format.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    const bool has_name = last != format.npos && last + 1 < format.size() && format[last] == '/';
    return has_name ? format.substr(0, last) : format;
}

/// A numbered argument in a format, such as "%2!d!".
struct FIELD {
    static constexpr std::size_t LENGTH = 5;

    /// The field that `text` starts with, if any.
    static std::optional<FIELD> at_start_of(std::string_view text) {
        if (text.size() < LENGTH || text[0] != '%' || text[1] < '1' || text[1] > '9')
            return std::nullopt;
        const std::string_view kind = text.substr(2, 3);
        if (kind != "!s!" && kind != "!d!")
            return std::nullopt;
        return FIELD{static_cast<std::size_t>(text[1] - '1'), kind == "!d!"};
    }

    std::size_t index = 0;
    bool is_int = false;
};

/// The arguments as texts, in the order of their numbers, which the format need not follow.
std::vector<std::string> read_arguments(std::string_view format, va_list arguments) {
    std::vector<bool> is_int;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (const auto field = FIELD::at_start_of(format.substr(i))) {
            is_int.resize(std::max(is_int.size(), field->index + 1));
            is_int[field->index] = field->is_int;
        }
    }
    std::vector<std::string> texts;
    for (const bool number : is_int) {
        if (number) {
            texts.push_back(std::to_string(va_arg(arguments, int)));
        } else {
            const char* text = va_arg(arguments, const char*);
            texts.emplace_back(text ? text : "");
        }
    }
    return texts;
}

} // namespace

bool msg_initialized = true;

void MSG_INTERNAL_ERROR::report(const char* expression, const char* module, const char* file,
                                int line) {
    if (const auto handler = service().internal_error_handler)
        handler({expression, module, file, line});
    std::fprintf(stderr, "%s:%d: Internal error in %s: %s\n", file, line, module, expression);
    std::fflush(stderr);
    std::abort();
}

MSG_LOCATION_SCHEMA::MSG_LOCATION_SCHEMA(std::string source) : m_source(std::move(source)) {}

MSG_LOCATION_SCHEMA::~MSG_LOCATION_SCHEMA() = default;

MSG_TEXT_LOCATION_SCHEMA* MSG_LOCATION_SCHEMA::cast_to_text() {
    return nullptr;
}

MSG_TEXT_LOCATION_SCHEMA::MSG_TEXT_LOCATION_SCHEMA(std::string file, int line, int column)
    : MSG_LOCATION_SCHEMA(std::move(file)), m_line(line), m_column(column) {}

int MSG_TEXT_LOCATION_SCHEMA::get_line() const {
    return m_line;
}

int MSG_TEXT_LOCATION_SCHEMA::get_column() const {
    return m_column;
}

MSG_TEXT_LOCATION_SCHEMA* MSG_TEXT_LOCATION_SCHEMA::cast_to_text() {
    return this;
}

MSG_REPORT::~MSG_REPORT() = default;

bool MSG_REPORT::accepts(const MSG_POST& message) const {
    return !MSG_INDEX::get_default_index()->is_suppressed(message.get_record().id);
}

void MSG_REPORT::write(const MSG_RECORD& record) {
    const std::string line = HOST::to_string(record) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

MSG_REPORT* msg_get_default_report() {
    return service().collectors.empty() ? &service().printer : service().collectors.back();
}

MSG_INDEX* MSG_INDEX::get_default_index() {
    return &service().index;
}

MSG_INDEX::~MSG_INDEX() = default;

bool MSG_INDEX::is_suppressed(unsigned int id) const {
    return service().suppressed_ids.count(id) != 0;
}

MSG_BASE::MSG_BASE(MSG_POST_TYPE type) {
    m_record.type = type;
}

MSG_BASE::~MSG_BASE() = default;

void MSG_BASE::fill_args(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    fill_args_from_list(format, arguments);
    va_end(arguments);
}

void MSG_BASE::fill_args_from_list(const char* format, va_list arguments) {
    m_record.text = render(format, arguments);
}

void MSG_BASE::set_id(unsigned int id) {
    m_record.id = id;
}

std::string MSG_BASE::render(const char* format, va_list arguments) const {
    std::string_view rest = without_symbolic_name(format);
    const std::vector<std::string> texts = read_arguments(rest, arguments);
    std::string result;
    while (!rest.empty()) {
        if (const auto field = FIELD::at_start_of(rest)) {
            result += texts[field->index];
            rest.remove_prefix(FIELD::LENGTH);
        } else {
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    return result;
}

MSG_POST::MSG_POST(MSG_POST_TYPE type, MSG_REPORT* report) : MSG_BASE(type), m_report(report) {}

bool MSG_POST::add_location(const std::string& source, MSG_LOCATION_SCHEMA* location,
                            const std::string& text1, const std::string& text2) {
    if (!location)
        return false;
    const MSG_TEXT_LOCATION_SCHEMA* text = location->cast_to_text();
    m_record.locations.push_back(
        {source, text ? text->get_line() : 0, text ? text->get_column() : 0, text1, text2});
    return true;
}

bool MSG_POST::post() {
    (m_report ? m_report : msg_get_default_report())->write(m_record);
    return true;
}

MSG_E::MSG_E(MSG_REPORT* report) : MSG_POST(MSG_POST_ERROR, report) {}

MSG_W::MSG_W(MSG_REPORT* report) : MSG_POST(MSG_POST_WARNING, report) {}

MSG_W_NULL::MSG_W_NULL() : MSG_W(nullptr) {}

bool MSG_W_NULL::post() {
    return false;
}

MSG_D::MSG_D(MSG_REPORT* report) : MSG_POST(MSG_POST_DEBUG, report) {}

bool MSG_D::debug_messages_enabled(const char* module) {
    return module ? is_debug_enabled(module, MSG_D_BRIEF) : !service().debug_levels.empty();
}

bool MSG_D::set_enabled(const char* module, MSG_D_LEVEL level) {
    m_enabled = is_debug_enabled(module, level);
    return m_enabled;
}

bool MSG_D::post() {
    return m_enabled && MSG_POST::post();
}

std::string MSG_D::render(const char* format, va_list arguments) const {
    std::string text;
    MEM_DETAIL::stl_raw_vsprintf(text, format, arguments);
    return text;
}

bool msg_local_vdebug(const char* module, MSG_D_LEVEL level, const char* format,
                      va_list arguments) {
    if (!is_debug_enabled(module, level))
        return false;
    write_debug_line(format, arguments);
    return true;
}

void msg_local_vdebug_no_checking_impl(const char* /*module*/, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write_debug_line(format, arguments);
    va_end(arguments);
}

MSG_ID_REGISTRAR::MSG_ID_REGISTRAR(const unsigned int* ids, const MSG_POST_TYPE* types,
                                   std::size_t count)
    : m_ids(ids), m_count(count) {
    for (std::size_t i = 0; i < count; ++i)
        service().registered_ids.emplace(ids[i], types[i]);
}

MSG_ID_REGISTRAR::~MSG_ID_REGISTRAR() {
    auto& registered = service().registered_ids;
    for (std::size_t i = 0; i < m_count; ++i)
        registered.erase(registered.find(m_ids[i]));
}

HOST::MESSAGE_COLLECTOR::MESSAGE_COLLECTOR() {
    service().collectors.push_back(this);
}

HOST::MESSAGE_COLLECTOR::~MESSAGE_COLLECTOR() {
    auto& collectors = service().collectors;
    collectors.erase(std::find(collectors.begin(), collectors.end(), this));
}

void HOST::MESSAGE_COLLECTOR::write(const MSG_RECORD& record) {
    if (record.type == MSG_POST_DEBUG)
        m_debug_lines.push_back(record.text);
    else
        m_messages.push_back(record);
}

std::string HOST::to_string(const MSG_RECORD& record) {
    std::string line;
    for (const MSG_RECORD::LOCATION& location : record.locations) {
        line += location.source;
        if (location.line != 0)
            line += ':' + std::to_string(location.line) + ':' + std::to_string(location.column);
        line += ": ";
    }
    if (record.type == MSG_POST_DEBUG)
        return line + "Debug: " + record.text;
    line += record.type == MSG_POST_WARNING ? "Warning (" : "Error (";
    return line + std::to_string(record.id) + "): " + record.text;
}

void HOST::set_debug_level(const std::string& module, MSG_D_LEVEL level) {
    if (level == MSG_D_OFF)
        service().debug_levels.erase(module);
    else
        service().debug_levels[module] = level;
}

void HOST::set_suppressed(unsigned int id, bool suppressed) {
    if (suppressed)
        service().suppressed_ids.insert(id);
    else
        service().suppressed_ids.erase(id);
}

std::optional<MSG_POST_TYPE> HOST::registered_message_type(unsigned int id) {
    const auto entry = service().registered_ids.find(id);
    if (entry == service().registered_ids.end())
        return std::nullopt;
    return entry->second;
}

HOST::INTERNAL_ERROR_HANDLER HOST::set_internal_error_handler(INTERNAL_ERROR_HANDLER handler) {
    return std::exchange(service().internal_error_handler, handler);
}
