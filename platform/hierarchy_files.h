/// Source files in the hierarchy database, and the design units found in them.
#pragma once

#include "platform/catalogue.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/flags.h"
#include "platform/message.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NIVRA_ELABORATOR;

class PLATFORM_EXPORT HDB_SOURCE_FILE : public SOURCE_FILE_FLAGS {
public:
    enum TYPE : int { TYPE_UNKNOWN, TYPE_SETTINGS, TYPE_DESIGN, TYPE_INCLUDE, TYPE_NETLIST };
    using FLAGS = HDB_GEN_ENUM_FLAG<FLAG_ENUM, unsigned int>;

    static TYPE fio_type_to_hdb_type(FIO_FILE_TYPE type);
    static FIO_FILE_TYPE hdb_type_to_fio_type(TYPE type);

    /// The user's kind of the file starts as `type`. A `variant` tells files of one name apart.
    HDB_SOURCE_FILE(const FIO_PATH& path, FIO_FILE_TYPE type, std::string as_written,
                    std::string variant);

    /// The full path at the time the file was recorded.
    const std::string& get_filename() const { return m_filename; }
    const std::string& get_unmodified_filename() const { return m_as_written; }
    const std::string& get_variant() const { return m_variant; }

    /// False when the file has no name. Here and below, a null `out` receives nothing.
    bool get_fullpath(std::string* out) const;
    void get_md5_digest(std::string* out) const;

    TYPE get_type() const { return fio_type_to_hdb_type(m_fio_type); }
    void set_fio_user_type(FIO_FILE_TYPE type) { m_fio_user_type = type; }

    /// Null stands for no library, and so does an empty name.
    const char* get_library() const { return m_library.empty() ? nullptr : m_library.c_str(); }
    void set_library(const char* library) { m_library = library ? library : ""; }

    /// False, and `*value` untouched, without that argument. The text is the file's.
    bool get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, const char** value) const;

    /// False, and nothing changes, when the file has that argument already.
    bool add_argument(ACF_ARGUMENT_TYPE_ENUM type, const char* value);

    /// Takes the whole flag word of `sf`, which must be another file.
    void adopt_flags(const HDB_SOURCE_FILE& sf);

    int m_analyze_order = 0;
    FLAGS m_flags;
    FIO_FILE_TYPE m_fio_type = FIO_FILE_UNKNOWN;
    FIO_FILE_TYPE m_fio_user_type = FIO_FILE_UNKNOWN;
    unsigned int m_vipp_core_id = 0;
    std::vector<unsigned int> m_vipp_source_core_ids;
    std::string m_include_files;

    // For the host.
    void set_md5_digest(std::string digest) { m_md5_digest = std::move(digest); }

private:
    std::string m_filename;
    std::string m_as_written;
    std::string m_variant;
    std::string m_library;
    std::string m_md5_digest;
    std::map<ACF_ARGUMENT_TYPE_ENUM, std::string> m_arguments;
};

class PLATFORM_EXPORT HDB_DESIGN_UNIT {
public:
    /// The kinds of design unit, which differ in how they get their parameters.
    enum TYPE : int {
        DU_UNKNOWN = 0,
        DU_CASE_BLIND_HDL = 1, ///< Names of parameters match without regard to case.
        DU_DEVICE_AWARE_1 = 2, ///< Inherits parameters, and sees the built-in device parameters.
        DU_DEVICE_AWARE_2 = 3, ///< Likewise.
        DU_CASE_AWARE_HDL = 4, ///< Names of parameters can match exactly.
        DU_NETLIST = 5,
        MAX_DU_TYPE
    };
    static const char* const TYPE_STRING[MAX_DU_TYPE];

    HDB_DESIGN_UNIT(std::string name, std::string library, TYPE type)
        : m_name(std::move(name)), m_library(std::move(library)), m_type(type) {}

    const std::string& get_name() const { return m_name; }
    void get_library(std::string* out) const { *out = m_library; }
    TYPE get_type() const { return m_type; }

    /// Null until one is set.
    HDB_SOURCE_FILE* get_file() const { return m_file; }
    void set_file(HDB_SOURCE_FILE* file) { m_file = file; }

    /// Null until one is set. The unit owns its location, and deletes the one that is replaced.
    MSG_LOCATION_SCHEMA* get_location() const { return m_location.get(); }
    void set_location(MSG_LOCATION_SCHEMA* location);

private:
    std::string m_name;
    std::string m_library;
    TYPE m_type = DU_UNKNOWN;
    HDB_SOURCE_FILE* m_file = nullptr;
    std::unique_ptr<MSG_LOCATION_SCHEMA> m_location;
};

class PLATFORM_EXPORT HDB_ENTITY : public HDB_DESIGN_UNIT {
public:
    using HDB_DESIGN_UNIT::HDB_DESIGN_UNIT;

    NIVRA_ELABORATOR* get_elaborator() const { return m_elaborator; }

    // For the host.
    /// The elaborator is borrowed.
    void set_elaborator(NIVRA_ELABORATOR* elaborator) { m_elaborator = elaborator; }

private:
    NIVRA_ELABORATOR* m_elaborator = nullptr;
};
