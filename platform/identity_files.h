/// The identity layer's view of the data model's source files and entities.
///
/// To a lookup or a list, a null database is an empty one.
#pragma once

#include "platform/catalogue.h"
#include "platform/data_model.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/flags.h"

#include <boost/optional/optional.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// A file is identified by its full name, its library and its variant.
class PLATFORM_EXPORT GTN_SOURCE_FILE : public DDM_SOURCE_FILE, public SOURCE_FILE_FLAGS {
public:
    using FLAGS = DCL_GEN_ENUM_FLAG<FLAG_ENUM, unsigned int>;

    /// The user's kind of the file starts as `type`.
    GTN_SOURCE_FILE(FIO_FILE_TYPE type, std::string full_name, std::string library = "",
                    std::string variant = "");

    const std::string& get_library() const { return m_library; }
    const std::string& get_variant() const { return m_variant; }
    const std::string& get_checksum() const { return m_checksum; }

    FIO_FILE_TYPE get_fio_file_type() const { return FIO_FILE_TYPE{get_type()}; }
    FIO_FILE_TYPE get_fio_user_file_type() const { return m_user_type; }
    void set_fio_user_file_type(FIO_FILE_TYPE type) { m_user_type = type; }

    boost::optional<std::string> find_string_argument_value(ACF_ARGUMENT_TYPE_ENUM type) const;
    void set_string_argument_value(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value);

    FLAGS get_flags() const { return m_flags; }
    void set_flags(FLAGS flags) { m_flags = flags; }
    void adopt_flags(const GTN_SOURCE_FILE* other) { m_flags = other->m_flags; }
    bool test_flag(FLAG_ENUM flag) const { return m_flags.flags.test(flag); }
    void set_flag(FLAG_ENUM flag) { m_flags.flags.set(flag); }
    void clear_flag(FLAG_ENUM flag) { m_flags.flags.clear(flag); }

    int get_analyze_order() const { return m_analyze_order; }
    void set_analyze_order(int order) { m_analyze_order = order; }
    const std::string& get_include_files() const { return m_include_files; }
    void set_include_files(const std::string& files) { m_include_files = files; }
    void set_vipp_core_id(unsigned int id) { m_core_id = id; }
    void set_vipp_source_core_ids(const std::vector<unsigned int>& ids) { m_source_core_ids = ids; }

    // For the host.
    void set_checksum(std::string checksum) { m_checksum = std::move(checksum); }
    unsigned int get_vipp_core_id() const { return m_core_id; }
    const std::vector<unsigned int>& get_vipp_source_core_ids() const { return m_source_core_ids; }

private:
    std::string m_library;
    std::string m_variant;
    std::string m_checksum;
    FIO_FILE_TYPE m_user_type = FIO_FILE_UNKNOWN;
    std::map<ACF_ARGUMENT_TYPE_ENUM, std::string> m_arguments;
    FLAGS m_flags;
    int m_analyze_order = 0;
    std::string m_include_files;
    unsigned int m_core_id = 0;
    std::vector<unsigned int> m_source_core_ids;
};

class PLATFORM_EXPORT GTN_SOURCE_FILE_MANAGER {
public:
    static GTN_SOURCE_FILE_MANAGER& get();

    /// The first file with that identity, or null. `case_sensitive` concerns only the name.
    GTN_SOURCE_FILE* find(DDM_DB* db, const std::string& name, const std::string& library,
                          const std::string& variant, bool case_sensitive) const;

    /// Never null. A file that is found keeps its type; a null `db` is an internal error.
    GTN_SOURCE_FILE* find_or_create(DDM_DB* db, FIO_FILE_TYPE type, const std::string& name,
                                    const std::string& library, const std::string& variant);

    std::vector<GTN_SOURCE_FILE*> iter_source_files(DDM_DB* db) const;

    /// The first file of each name, in the order of the table.
    std::vector<GTN_SOURCE_FILE*> get_unique_source_files(DDM_DB* db) const;
};

class PLATFORM_EXPORT GTN_SOURCE_FILE_DEPENDENCIES {
public:
    using FILES = std::set<const GTN_SOURCE_FILE*, DDM_SOURCE_FILE_COMPARE>;

    /// The protected files that `module` depends on and, unless `own_only`, those of the modules
    /// below it. None for a null module.
    static FILES get_secure_dependencies(const DDM_MODULE* module, bool own_only);
};

class PLATFORM_EXPORT GTN_ENTITY : public DDM_ENTITY {
public:
    /// Numbered as HDB_DESIGN_UNIT::TYPE.
    enum ENTITY_TYPE : std::uint8_t {};

    /// Never null: "unknown entity" for a number that is no type.
    static const char* get_entity_type_user_name(ENTITY_TYPE type);

    explicit GTN_ENTITY(std::string name, std::string library = "", std::uint8_t type = 0)
        : DDM_ENTITY(std::move(name), std::move(library), type) {}

    ENTITY_TYPE get_gtn_entity_type() const { return ENTITY_TYPE{get_type()}; }
    GTN_SOURCE_FILE* get_gtn_source_file() const {
        return static_cast<GTN_SOURCE_FILE*>(get_source_file());
    }
};

/// Orders entities by name, then by library.
struct PLATFORM_EXPORT GTN_ENTITY_UNIQUE_COMPARE {
    bool operator()(const GTN_ENTITY* a, const GTN_ENTITY* b) const;
};

class PLATFORM_EXPORT GTN_ENTITY_MANAGER {
public:
    static GTN_ENTITY_MANAGER& get();

    /// The first entity of that name in `library`, or for null in any library; one whose case
    /// agrees goes before the others. Every match is appended to `candidates` unless that is null.
    GTN_ENTITY* find_entity(DDM_DB* db, const std::string& name, bool case_sensitive,
                            const char* library, std::list<GTN_ENTITY*>* candidates) const;

    std::vector<GTN_ENTITY*> iter_entities(DDM_DB* db) const;

    /// The first entity of each name and library.
    std::set<GTN_ENTITY*, GTN_ENTITY_UNIQUE_COMPARE> get_unique_entities(DDM_DB* db) const;
};
