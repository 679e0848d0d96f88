#pragma once

#include "nivra_export.h"
#include "platform/hierarchy_files.h"

#include <string>

class GTN_ENTITY;
class NIVRA_ELABORATOR;
class NIVRA_SRC_FILE;

/// A design entity, whichever database holds it. The database's entity must outlive the handle.
///
/// It is owned as a source-file handle is: by the handle registry (NIVRA_WRAPPERS) when built from
/// a database entity, so build it with `new`; by whoever made it when a copy. The registry does not
/// know a copy, so a copy must not use its file after a clean-up or that file handle's deletion.
class NIVRA_EXPORT NIVRA_ENTITY {
public:
    virtual ~NIVRA_ENTITY();

    /// Makes it the entity's file in the database too. The handle is borrowed; one of the other
    /// form is an internal error.
    virtual void set_source_file(NIVRA_SRC_FILE* file) = 0;

    /// The hierarchy database takes `location` over. The data model leaves it to the caller and
    /// changes nothing.
    virtual void set_location(MSG_LOCATION_SCHEMA* location) = 0;
    virtual std::string get_name() = 0;
    virtual std::string get_library() = 0;

    /// Null while the entity has no file. Unless one was set, the first answer is a new handle,
    /// even of a file that has one; it is kept until it is deleted, and the next answer is a new
    /// one.
    virtual NIVRA_SRC_FILE* get_file() = 0;
    virtual HDB_DESIGN_UNIT::TYPE get_type() = 0;

    /// The database's own word for the type.
    virtual const char* get_type_string() = 0;
    virtual NIVRA_ELABORATOR* get_elaborator() = 0;

    /// The database's entity; null from a handle of the other form.
    virtual HDB_ENTITY* get_hdb_entity();
    virtual GTN_ENTITY* get_gtn_entity();

    /// A data-model handle borrows the elaborator. An entity of the hierarchy database keeps the
    /// one that it has.
    virtual void set_elaborator(NIVRA_ELABORATOR* elaborator);

protected:
    NIVRA_ENTITY() = default;
    NIVRA_ENTITY(const NIVRA_ENTITY&) = default;
    NIVRA_ENTITY& operator=(const NIVRA_ENTITY&) = default;

    NIVRA_SRC_FILE* m_src_file = nullptr;

private:
    friend class NIVRA_DDM_WRAPPER;
};

/// An entity of the hierarchy database.
class NIVRA_EXPORT NIVRA_HDB_ENTITY : public NIVRA_ENTITY {
public:
    /// Registers the handle. `entity` is not null.
    explicit NIVRA_HDB_ENTITY(HDB_ENTITY* entity);
    NIVRA_HDB_ENTITY(const NIVRA_HDB_ENTITY&) = default;

    /// The handle keeps its owner, and lookups of its former entity no longer find it.
    NIVRA_HDB_ENTITY& operator=(const NIVRA_HDB_ENTITY& other);
    ~NIVRA_HDB_ENTITY() override;

    void set_source_file(NIVRA_SRC_FILE* file) override;
    void set_location(MSG_LOCATION_SCHEMA* location) override;
    std::string get_name() override;
    std::string get_library() override;
    NIVRA_SRC_FILE* get_file() override;
    HDB_DESIGN_UNIT::TYPE get_type() override;
    const char* get_type_string() override;
    NIVRA_ELABORATOR* get_elaborator() override;
    HDB_ENTITY* get_hdb_entity() override;

private:
    HDB_ENTITY* m_hdb_entity = nullptr;
};

/// An entity of the data model.
class NIVRA_EXPORT NIVRA_GTN_ENTITY : public NIVRA_ENTITY {
public:
    /// Registers the handle. `entity` is not null.
    explicit NIVRA_GTN_ENTITY(GTN_ENTITY* entity);
    NIVRA_GTN_ENTITY(const NIVRA_GTN_ENTITY&) = default;

    /// The handle keeps its owner, and lookups of its former entity no longer find it.
    NIVRA_GTN_ENTITY& operator=(const NIVRA_GTN_ENTITY& other);
    ~NIVRA_GTN_ENTITY() override;

    void set_source_file(NIVRA_SRC_FILE* file) override;
    void set_location(MSG_LOCATION_SCHEMA* location) override;
    std::string get_name() override;
    std::string get_library() override;
    NIVRA_SRC_FILE* get_file() override;
    HDB_DESIGN_UNIT::TYPE get_type() override;
    const char* get_type_string() override;
    NIVRA_ELABORATOR* get_elaborator() override;
    GTN_ENTITY* get_gtn_entity() override;
    void set_elaborator(NIVRA_ELABORATOR* elaborator) override;

private:
    GTN_ENTITY* m_gtn_entity = nullptr;
    NIVRA_ELABORATOR* m_elaborator = nullptr;
};
