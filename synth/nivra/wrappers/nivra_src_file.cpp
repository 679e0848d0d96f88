/*
 * Presents source files of the HDB and GTN databases through one interface. NIVRA_SRC_FILE
 * supplies neutral defaults; each subclass holds a pointer to its database's file and forwards to
 * it, the HDB one partly through public fields and the GTN one through accessors. Both answer with
 * HDB flags and HDB file types, so callers and the shared flag predicates need not know the
 * database. Handles register with NIVRA_DDM_WRAPPER when made from a file, unregister on
 * destruction, and lose their map entry before they are assigned a different file.
 */
#include "nivra_src_file.h"

#include "nivra_check.h"
#include "nivra_ddm_wrapper.h"
#include "platform/general.h"
#include "platform/identity_files.h"
#include "synth/nivra/wrappers/nivra_registry.h"

namespace {

using FLAG = HDB_SOURCE_FILE::FLAG_ENUM;

// Either flag is enough. Both handle classes pass their get_flag() result here, so the rule is the
// same for both databases.
bool is_from_compiler(HDB_SOURCE_FILE::FLAGS flags) {
    return flags.test(FLAG::FLAG_COMPILER_MADE) || flags.test(FLAG::FLAG_COMPILER_SUPPLIED);
}

bool is_encrypted(HDB_SOURCE_FILE::FLAGS flags) {
    return flags.test(FLAG::FLAG_ENCRYPTED) || flags.test(FLAG::FLAG_PARTLY_ENCRYPTED);
}

} // namespace

NIVRA_SRC_FILE::~NIVRA_SRC_FILE() = default;

FIO_FILE_TYPE NIVRA_SRC_FILE::get_fio_type() const {
    return FIO_FILE_UNKNOWN;
}

FIO_FILE_TYPE NIVRA_SRC_FILE::get_fio_user_type() const {
    return FIO_FILE_UNKNOWN;
}

int NIVRA_SRC_FILE::get_analyze_order() const {
    return 0;
}

void NIVRA_SRC_FILE::set_library(const char* /*library*/) {}

bool NIVRA_SRC_FILE::is_compiler_file() {
    return false;
}

bool NIVRA_SRC_FILE::is_ip_generated_file() {
    return false;
}

bool NIVRA_SRC_FILE::is_encrypted_file() {
    return false;
}

// Null tells a caller that the handle holds no file of that database;
// NIVRA_HDB_ENTITY::set_source_file() checks for it.
HDB_SOURCE_FILE* NIVRA_SRC_FILE::get_hdb_file() {
    return nullptr;
}

GTN_SOURCE_FILE* NIVRA_SRC_FILE::get_gtn_file() {
    return nullptr;
}

NIVRA_HDB_SRC_FILE::NIVRA_HDB_SRC_FILE(HDB_SOURCE_FILE* file) : m_file(file) {
    NIVRA_DDM_WRAPPER::register_sf_wrp(this);
}

NIVRA_HDB_SRC_FILE& NIVRA_HDB_SRC_FILE::operator=(const NIVRA_HDB_SRC_FILE& other) {
    // The entry belongs to the old file, so it is erased while m_file still points there.
    // Self-assignment, or another handle of the same file, leaves the map alone.
    if (m_file != other.m_file)
        nivra_unmap(this);
    m_file = other.m_file;
    return *this;
}

NIVRA_HDB_SRC_FILE::~NIVRA_HDB_SRC_FILE() {
    NIVRA_DDM_WRAPPER::unregister_sf_wrp(this);
}

bool NIVRA_HDB_SRC_FILE::get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, std::string& out) {
    const char* text = "";
    // On failure `out` keeps what it held; it is written only once the database has reported
    // success.
    if (!m_file->get_argument_value(type, &text))
        return false;
    out = text;
    return true;
}

bool NIVRA_HDB_SRC_FILE::add_argument(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value) {
    return m_file->add_argument(type, value.c_str());
}

bool NIVRA_HDB_SRC_FILE::get_fullpath(std::string* out) {
    return m_file->get_fullpath(out);
}

std::string NIVRA_HDB_SRC_FILE::get_filename() const {
    return m_file->get_filename();
}

std::string NIVRA_HDB_SRC_FILE::get_unmodified_filename() const {
    return m_file->get_unmodified_filename();
}

int NIVRA_HDB_SRC_FILE::get_type() const {
    return m_file->get_type();
}

std::string NIVRA_HDB_SRC_FILE::get_library() {
    const char* library = m_file->get_library();
    // A std::string must not be built from a null pointer, so a null library becomes an empty
    // string.
    return library ? library : "";
}

FIO_FILE_TYPE NIVRA_HDB_SRC_FILE::get_fio_type() const {
    return m_file->m_fio_type;
}

FIO_FILE_TYPE NIVRA_HDB_SRC_FILE::get_fio_user_type() const {
    return m_file->m_fio_user_type;
}

// Returned by value: changing the result does not touch the file, which takes set_flag() or
// clear_flag().
HDB_SOURCE_FILE::FLAGS NIVRA_HDB_SRC_FILE::get_flag() const {
    return m_file->m_flags;
}

int NIVRA_HDB_SRC_FILE::get_analyze_order() const {
    return m_file->m_analyze_order;
}

void NIVRA_HDB_SRC_FILE::get_md5_digest(std::string* out) const {
    m_file->get_md5_digest(out);
}

std::string NIVRA_HDB_SRC_FILE::get_include_files() const {
    return m_file->m_include_files;
}

bool NIVRA_HDB_SRC_FILE::test_flag(unsigned char bit) {
    // `bit` is the numeric value of a FLAG_ENUM enumerator. The braces only convert it; they do
    // not check that such an enumerator exists.
    return m_file->m_flags.test(FLAG{bit});
}

void NIVRA_HDB_SRC_FILE::clear_flag(unsigned char bit) {
    m_file->m_flags.clear(FLAG{bit});
}

void NIVRA_HDB_SRC_FILE::adopt_flags(const NIVRA_SRC_FILE* other) {
    // The cast gives null for a null `other` and for a handle of the other database, so the check
    // catches both, as well as a handle without a file. It has to come before the dereference
    // below.
    const auto* handle = dynamic_cast<const NIVRA_HDB_SRC_FILE*>(other);
    NIVRA_CHECK_TEXT(handle && handle->m_file, "Invalid other HDB_SRC_FILE object to adopt flags!");
    m_file->adopt_flags(*handle->m_file);
}

void NIVRA_HDB_SRC_FILE::set_library(const char* library) {
    m_file->set_library(library);
}

void NIVRA_HDB_SRC_FILE::set_flag(unsigned char bit) {
    m_file->m_flags.set(FLAG{bit});
}

void NIVRA_HDB_SRC_FILE::set_vipp_core_id(const unsigned int& id) {
    m_file->m_vipp_core_id = id;
}

void NIVRA_HDB_SRC_FILE::set_vipp_source_core_ids(const std::vector<unsigned int>& ids) {
    m_file->m_vipp_source_core_ids = ids;
}

void NIVRA_HDB_SRC_FILE::set_fio_user_type(FIO_FILE_TYPE type) {
    m_file->set_fio_user_type(type);
}

void NIVRA_HDB_SRC_FILE::set_analyze_order(int order) {
    m_file->m_analyze_order = order;
}

bool NIVRA_HDB_SRC_FILE::is_compiler_file() {
    return is_from_compiler(get_flag());
}

bool NIVRA_HDB_SRC_FILE::is_ip_generated_file() {
    return get_flag().test(FLAG::FLAG_IP_GENERATED);
}

bool NIVRA_HDB_SRC_FILE::is_encrypted_file() {
    return is_encrypted(get_flag());
}

void NIVRA_HDB_SRC_FILE::set_include_files(const std::string& files) {
    m_file->m_include_files = files;
}

HDB_SOURCE_FILE* NIVRA_HDB_SRC_FILE::get_hdb_file() {
    return m_file;
}

NIVRA_GTN_SRC_FILE::NIVRA_GTN_SRC_FILE(GTN_SOURCE_FILE* file) : m_file(file) {
    NIVRA_DDM_WRAPPER::register_sf_wrp(this);
}

NIVRA_GTN_SRC_FILE& NIVRA_GTN_SRC_FILE::operator=(const NIVRA_GTN_SRC_FILE& other) {
    if (m_file != other.m_file)
        nivra_unmap(this);
    m_file = other.m_file;
    return *this;
}

NIVRA_GTN_SRC_FILE::~NIVRA_GTN_SRC_FILE() {
    NIVRA_DDM_WRAPPER::unregister_sf_wrp(this);
}

bool NIVRA_GTN_SRC_FILE::get_argument_value(ACF_ARGUMENT_TYPE_ENUM type, std::string& out) {
    // An empty optional returns false and leaves `out` alone. An argument that is present but
    // holds an empty string still returns true.
    const boost::optional<std::string> text = m_file->find_string_argument_value(type);
    if (text)
        out = *text;
    return text.has_value();
}

bool NIVRA_GTN_SRC_FILE::add_argument(ACF_ARGUMENT_TYPE_ENUM type, const std::string& value) {
    m_file->set_string_argument_value(type, value);
    // True is fixed here and carries no result from the database, unlike the HDB handle, which
    // passes on what add_argument() returned.
    return true;
}

bool NIVRA_GTN_SRC_FILE::get_fullpath(std::string* out) {
    NIVRA_CHECK(out);
    *out = get_filename();
    // get_filename() already gives the full name here. An empty one returns false, but `out` has
    // been overwritten by then, unlike in get_argument_value().
    return !out->empty();
}

std::string NIVRA_GTN_SRC_FILE::get_filename() const {
    return m_file->get_full_name();
}

std::string NIVRA_GTN_SRC_FILE::get_unmodified_filename() const {
    // Starts from the same name as get_filename(), but goes through the project-directory helper,
    // so the two can differ for one file.
    return gen_get_relative_path_if_starts_with_project_dir(m_file->get_full_name());
}

int NIVRA_GTN_SRC_FILE::get_type() const {
    // The GTN file's type is read as an FIO type and mapped to the HDB one, so that get_type()
    // means the same for both handles.
    return HDB_SOURCE_FILE::fio_type_to_hdb_type(FIO_FILE_TYPE{m_file->get_type()});
}

std::string NIVRA_GTN_SRC_FILE::get_library() {
    return m_file->get_library();
}

FIO_FILE_TYPE NIVRA_GTN_SRC_FILE::get_fio_type() const {
    return m_file->get_fio_file_type();
}

FIO_FILE_TYPE NIVRA_GTN_SRC_FILE::get_fio_user_type() const {
    return m_file->get_fio_user_file_type();
}

HDB_SOURCE_FILE::FLAGS NIVRA_GTN_SRC_FILE::get_flag() const {
    return m_file->get_flags().flags;
}

int NIVRA_GTN_SRC_FILE::get_analyze_order() const {
    return m_file->get_analyze_order();
}

void NIVRA_GTN_SRC_FILE::get_md5_digest(std::string* out) const {
    // A null `out` is skipped here; the HDB handle passes the pointer on as it is.
    if (out)
        *out = m_file->get_checksum();
}

std::string NIVRA_GTN_SRC_FILE::get_include_files() const {
    return m_file->get_include_files();
}

bool NIVRA_GTN_SRC_FILE::test_flag(unsigned char bit) {
    return m_file->test_flag(FLAG{bit});
}

void NIVRA_GTN_SRC_FILE::clear_flag(unsigned char bit) {
    m_file->clear_flag(FLAG{bit});
}

void NIVRA_GTN_SRC_FILE::adopt_flags(const NIVRA_SRC_FILE* other) {
    const auto* handle = dynamic_cast<const NIVRA_GTN_SRC_FILE*>(other);
    NIVRA_CHECK_TEXT(handle && handle->m_file,
                     "Invalid other GTN_SOURCE_FILE object to adopt flags!");
    m_file->adopt_flags(handle->m_file);
}

void NIVRA_GTN_SRC_FILE::set_flag(unsigned char bit) {
    m_file->set_flag(FLAG{bit});
}

void NIVRA_GTN_SRC_FILE::set_vipp_core_id(const unsigned int& id) {
    m_file->set_vipp_core_id(id);
}

void NIVRA_GTN_SRC_FILE::set_vipp_source_core_ids(const std::vector<unsigned int>& ids) {
    m_file->set_vipp_source_core_ids(ids);
}

void NIVRA_GTN_SRC_FILE::set_fio_user_type(FIO_FILE_TYPE type) {
    m_file->set_fio_user_file_type(type);
}

void NIVRA_GTN_SRC_FILE::set_analyze_order(int order) {
    m_file->set_analyze_order(order);
}

bool NIVRA_GTN_SRC_FILE::is_compiler_file() {
    return is_from_compiler(get_flag());
}

bool NIVRA_GTN_SRC_FILE::is_ip_generated_file() {
    return get_flag().test(FLAG::FLAG_IP_GENERATED);
}

bool NIVRA_GTN_SRC_FILE::is_encrypted_file() {
    return is_encrypted(get_flag());
}

void NIVRA_GTN_SRC_FILE::set_include_files(const std::string& files) {
    m_file->set_include_files(files);
}

GTN_SOURCE_FILE* NIVRA_GTN_SRC_FILE::get_gtn_file() {
    return m_file;
}
