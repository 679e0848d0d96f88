/*
 * Gives callers one interface to a design entity held by either the HDB or the GTN database.
 * NIVRA_ENTITY supplies neutral answers, and the two subclasses forward to the entity pointer they
 * hold. A handle registers itself with NIVRA_DDM_WRAPPER when it is made from an entity and
 * unregisters when it is destroyed; assigning it a different entity first drops its map entry. The
 * source file handle is made on first request and then cached in m_src_file.
 */
#include "nivra_entity.h"

#include "nivra_check.h"
#include "nivra_ddm_wrapper.h"
#include "nivra_src_file.h"
#include "platform/identity_files.h"
#include "synth/nivra/wrappers/nivra_registry.h"

NIVRA_ENTITY::~NIVRA_ENTITY() = default;

HDB_ENTITY* NIVRA_ENTITY::get_hdb_entity() {
    return nullptr;
}

GTN_ENTITY* NIVRA_ENTITY::get_gtn_entity() {
    return nullptr;
}

void NIVRA_ENTITY::set_elaborator(NIVRA_ELABORATOR* /*elaborator*/) {}

NIVRA_HDB_ENTITY::NIVRA_HDB_ENTITY(HDB_ENTITY* entity) : m_hdb_entity(entity) {
    NIVRA_DDM_WRAPPER::register_ent_wrp(this);
}

NIVRA_HDB_ENTITY& NIVRA_HDB_ENTITY::operator=(const NIVRA_HDB_ENTITY& other) {
    // The map entry was made for the old entity, so it goes before the pointer changes. Assigning
    // a handle of the same entity keeps the entry.
    if (m_hdb_entity != other.m_hdb_entity)
        nivra_unmap(this);
    NIVRA_ENTITY::operator=(other);
    m_hdb_entity = other.m_hdb_entity;
    return *this;
}

NIVRA_HDB_ENTITY::~NIVRA_HDB_ENTITY() {
    NIVRA_DDM_WRAPPER::unregister_ent_wrp(this);
}

void NIVRA_HDB_ENTITY::set_source_file(NIVRA_SRC_FILE* file) {
    // A null handle and one that has only the base get_hdb_file(), which returns null, both end as
    // a null hdb_f, so one check covers them before anything is written.
    HDB_SOURCE_FILE* hdb_f = file ? file->get_hdb_file() : nullptr;
    NIVRA_CHECK(hdb_f);
    m_hdb_entity->set_file(hdb_f);
    m_src_file = file;
}

void NIVRA_HDB_ENTITY::set_location(MSG_LOCATION_SCHEMA* location) {
    m_hdb_entity->set_location(location);
}

std::string NIVRA_HDB_ENTITY::get_name() {
    return m_hdb_entity->get_name();
}

std::string NIVRA_HDB_ENTITY::get_library() {
    std::string library;
    m_hdb_entity->get_library(&library);
    return library;
}

NIVRA_SRC_FILE* NIVRA_HDB_ENTITY::get_file() {
    // An entity without a file yields null and is asked again next time, since only a non-null
    // handle is cached.
    if (!m_src_file)
        if (HDB_SOURCE_FILE* file = m_hdb_entity->get_file())
            m_src_file = new NIVRA_HDB_SRC_FILE(file);
    return m_src_file;
}

HDB_DESIGN_UNIT::TYPE NIVRA_HDB_ENTITY::get_type() {
    return m_hdb_entity->get_type();
}

const char* NIVRA_HDB_ENTITY::get_type_string() {
    const HDB_DESIGN_UNIT::TYPE type = m_hdb_entity->get_type();
    NIVRA_CHECK_TEXT(type >= 0 && type < HDB_DESIGN_UNIT::MAX_DU_TYPE, "m_type < MAX_DU_TYPE");
    return HDB_DESIGN_UNIT::TYPE_STRING[type];
}

NIVRA_ELABORATOR* NIVRA_HDB_ENTITY::get_elaborator() {
    return m_hdb_entity->get_elaborator();
}

HDB_ENTITY* NIVRA_HDB_ENTITY::get_hdb_entity() {
    return m_hdb_entity;
}

NIVRA_GTN_ENTITY::NIVRA_GTN_ENTITY(GTN_ENTITY* entity) : m_gtn_entity(entity) {
    NIVRA_DDM_WRAPPER::register_ent_wrp(this);
}

NIVRA_GTN_ENTITY& NIVRA_GTN_ENTITY::operator=(const NIVRA_GTN_ENTITY& other) {
    if (m_gtn_entity != other.m_gtn_entity)
        nivra_unmap(this);
    NIVRA_ENTITY::operator=(other);
    m_gtn_entity = other.m_gtn_entity;
    // The elaborator lives in this handle, so it must be copied along; the HDB handle asks its
    // entity for it instead.
    m_elaborator = other.m_elaborator;
    return *this;
}

NIVRA_GTN_ENTITY::~NIVRA_GTN_ENTITY() {
    NIVRA_DDM_WRAPPER::unregister_ent_wrp(this);
}

void NIVRA_GTN_ENTITY::set_source_file(NIVRA_SRC_FILE* file) {
    GTN_SOURCE_FILE* gtn_f = file ? file->get_gtn_file() : nullptr;
    NIVRA_CHECK(gtn_f);
    m_gtn_entity->set_source_file(gtn_f);
    m_src_file = file;
}

void NIVRA_GTN_ENTITY::set_location(MSG_LOCATION_SCHEMA* /*location*/) {}

std::string NIVRA_GTN_ENTITY::get_name() {
    return m_gtn_entity->get_name();
}

std::string NIVRA_GTN_ENTITY::get_library() {
    return m_gtn_entity->get_library();
}

NIVRA_SRC_FILE* NIVRA_GTN_ENTITY::get_file() {
    if (!m_src_file)
        if (GTN_SOURCE_FILE* file = m_gtn_entity->get_gtn_source_file())
            m_src_file = new NIVRA_GTN_SRC_FILE(file);
    return m_src_file;
}

HDB_DESIGN_UNIT::TYPE NIVRA_GTN_ENTITY::get_type() {
    return HDB_DESIGN_UNIT::TYPE{m_gtn_entity->get_type()};
}

const char* NIVRA_GTN_ENTITY::get_type_string() {
    // The text is looked up by get_gtn_entity_type(), not by the value that get_type() returns.
    return GTN_ENTITY::get_entity_type_user_name(m_gtn_entity->get_gtn_entity_type());
}

NIVRA_ELABORATOR* NIVRA_GTN_ENTITY::get_elaborator() {
    return m_elaborator;
}

GTN_ENTITY* NIVRA_GTN_ENTITY::get_gtn_entity() {
    return m_gtn_entity;
}

void NIVRA_GTN_ENTITY::set_elaborator(NIVRA_ELABORATOR* elaborator) {
    m_elaborator = elaborator;
}
