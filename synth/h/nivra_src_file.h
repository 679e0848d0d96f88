#pragma once

#include "nivra_export.h"
#include "platform/catalogue.h"
#include "platform/file.h"
#include "platform/hierarchy_files.h"

#include <string>
#include <vector>

class GTN_SOURCE_FILE;

/// A design source file, whichever database holds it. A handle has no state of its own: it reads
/// and changes the database's file, which must outlive it.
///
/// A handle built from a database file belongs to the handle registry (NIVRA_WRAPPERS), which
/// deletes it when any data-model database closes, so build it with `new`. A caller may delete it
/// earlier. A copy belongs to whoever made it. Destroying either costs a walk over the registered
/// entity handles, so that none keeps it as its file.
///
/// Flags are given by their bit numbers, 0 to 31: see HDB_SOURCE_FILE::FLAG_ENUM.
class NIVRA_EXPORT NIVRA_SRC_FILE {
public:
    virtual ~NIVRA_SRC_FILE();

    /// False, and `out` untouched, when the file does not carry that argument.
    virtual bool get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, std::string& out) = 0;

    /// Whether the database took the argument; the data model always does.
    virtual bool add_argument(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value) = 0;

    /// False when the file has no name. `out` is not null.
    virtual bool get_fullpath(std::string* out) = 0;
    virtual std::string get_filename() const = 0;

    /// The name as the user wrote it; in the data model, relative to the project directory.
    virtual std::string get_unmodified_filename() const = 0;

    /// An HDB_SOURCE_FILE::TYPE.
    virtual int get_type() const = 0;

    /// Empty for none.
    virtual std::string get_library() = 0;
    virtual FIO_FILE_TYPE get_fio_type() const;
    virtual FIO_FILE_TYPE get_fio_user_type() const;
    virtual HDB_SOURCE_FILE::FLAGS get_flag() const = 0;
    virtual int get_analyze_order() const;

    /// A null `out` receives nothing.
    virtual void get_md5_digest(std::string* out) const = 0;
    virtual std::string get_include_files() const = 0;
    virtual bool test_flag(unsigned char bit) = 0;
    virtual void clear_flag(unsigned char bit) = 0;

    /// Replaces all flags with those of `other`. It is an internal error unless that is a handle of
    /// the same form and, in the hierarchy database, of another file.
    virtual void adopt_flags(const NIVRA_SRC_FILE* other) = 0;

    /// Does nothing in the data model, where a file keeps its library.
    virtual void set_library(const char* library);
    virtual void set_flag(unsigned char bit) = 0;
    virtual void set_vipp_core_id(const unsigned int& id) = 0;
    virtual void set_vipp_source_core_ids(const std::vector<unsigned int>& ids) = 0;
    virtual void set_fio_user_type(FIO_FILE_TYPE type) = 0;
    virtual void set_analyze_order(int order) = 0;
    virtual bool is_compiler_file();
    virtual bool is_ip_generated_file();
    virtual bool is_encrypted_file();
    virtual void set_include_files(const std::string& files) = 0;

    /// The database's file; null from a handle of the other form.
    virtual HDB_SOURCE_FILE* get_hdb_file();
    virtual GTN_SOURCE_FILE* get_gtn_file();

protected:
    NIVRA_SRC_FILE() = default;
    NIVRA_SRC_FILE(const NIVRA_SRC_FILE&) = default;
    NIVRA_SRC_FILE& operator=(const NIVRA_SRC_FILE&) = default;
};

/// A source file of the hierarchy database.
class NIVRA_EXPORT NIVRA_HDB_SRC_FILE : public NIVRA_SRC_FILE {
public:
    /// Registers the handle. `file` is not null.
    explicit NIVRA_HDB_SRC_FILE(HDB_SOURCE_FILE* file);
    NIVRA_HDB_SRC_FILE(const NIVRA_HDB_SRC_FILE&) = default;

    /// The handle keeps its owner, and lookups of its former file no longer find it.
    NIVRA_HDB_SRC_FILE& operator=(const NIVRA_HDB_SRC_FILE& other);
    ~NIVRA_HDB_SRC_FILE() override;

    bool get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, std::string& out) override;
    bool add_argument(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value) override;
    bool get_fullpath(std::string* out) override;
    std::string get_filename() const override;
    std::string get_unmodified_filename() const override;
    int get_type() const override;
    std::string get_library() override;
    FIO_FILE_TYPE get_fio_type() const override;
    FIO_FILE_TYPE get_fio_user_type() const override;
    HDB_SOURCE_FILE::FLAGS get_flag() const override;
    int get_analyze_order() const override;
    void get_md5_digest(std::string* out) const override;
    std::string get_include_files() const override;
    bool test_flag(unsigned char bit) override;
    void clear_flag(unsigned char bit) override;
    void adopt_flags(const NIVRA_SRC_FILE* other) override;
    void set_library(const char* library) override;
    void set_flag(unsigned char bit) override;
    void set_vipp_core_id(const unsigned int& id) override;
    void set_vipp_source_core_ids(const std::vector<unsigned int>& ids) override;
    void set_fio_user_type(FIO_FILE_TYPE type) override;
    void set_analyze_order(int order) override;
    bool is_compiler_file() override;
    bool is_ip_generated_file() override;
    bool is_encrypted_file() override;
    void set_include_files(const std::string& files) override;
    HDB_SOURCE_FILE* get_hdb_file() override;

    const HDB_SOURCE_FILE* get_hdb_file() const { return m_file; }
    HDB_SOURCE_FILE* file() const { return m_file; }

private:
    HDB_SOURCE_FILE* m_file = nullptr;
};

/// A source file of the data model.
class NIVRA_EXPORT NIVRA_GTN_SRC_FILE : public NIVRA_SRC_FILE {
public:
    /// Registers the handle. `file` is not null.
    explicit NIVRA_GTN_SRC_FILE(GTN_SOURCE_FILE* file);
    NIVRA_GTN_SRC_FILE(const NIVRA_GTN_SRC_FILE&) = default;

    /// The handle keeps its owner, and lookups of its former file no longer find it.
    NIVRA_GTN_SRC_FILE& operator=(const NIVRA_GTN_SRC_FILE& other);
    ~NIVRA_GTN_SRC_FILE() override;

    bool get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, std::string& out) override;
    bool add_argument(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value) override;
    bool get_fullpath(std::string* out) override;
    std::string get_filename() const override;
    std::string get_unmodified_filename() const override;
    int get_type() const override;
    std::string get_library() override;
    FIO_FILE_TYPE get_fio_type() const override;
    FIO_FILE_TYPE get_fio_user_type() const override;
    HDB_SOURCE_FILE::FLAGS get_flag() const override;
    int get_analyze_order() const override;
    void get_md5_digest(std::string* out) const override;
    std::string get_include_files() const override;
    bool test_flag(unsigned char bit) override;
    void clear_flag(unsigned char bit) override;
    void adopt_flags(const NIVRA_SRC_FILE* other) override;
    void set_flag(unsigned char bit) override;
    void set_vipp_core_id(const unsigned int& id) override;
    void set_vipp_source_core_ids(const std::vector<unsigned int>& ids) override;
    void set_fio_user_type(FIO_FILE_TYPE type) override;
    void set_analyze_order(int order) override;
    bool is_compiler_file() override;
    bool is_ip_generated_file() override;
    bool is_encrypted_file() override;
    void set_include_files(const std::string& files) override;
    GTN_SOURCE_FILE* get_gtn_file() override;

    const GTN_SOURCE_FILE* get_gtn_file() const { return m_file; }
    GTN_SOURCE_FILE* file() const { return m_file; }

private:
    GTN_SOURCE_FILE* m_file = nullptr;
};
