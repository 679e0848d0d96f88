/// Handles of what the design manager owns. A handle is a weak reference: it keeps nothing alive.
#pragma once

#include "platform/export.h"

#include <memory>
#include <string>
#include <utility>

class DDM_DB;
struct DMS_OBJECT;

class PLATFORM_EXPORT DMS_HANDLE {
public:
    /// Refers to nothing.
    DMS_HANDLE() = default;
    explicit DMS_HANDLE(std::weak_ptr<DMS_OBJECT> object) : m_object(std::move(object)) {}
    DMS_HANDLE(const DMS_HANDLE&) = default;
    DMS_HANDLE& operator=(const DMS_HANDLE&) = default;
    virtual ~DMS_HANDLE();

    bool is_valid() const { return !expired(); }

    /// Whether the object is gone, or there never was one.
    bool expired() const { return m_object.expired(); }

    /// The path of the design; empty once expired.
    virtual std::string get_path() const;

protected:
    friend class DMS_MANAGER;

    std::weak_ptr<DMS_OBJECT> m_object;
};

class PLATFORM_EXPORT DMS_FOLDER_HANDLE : public DMS_HANDLE {
public:
    using DMS_HANDLE::DMS_HANDLE;
};

class PLATFORM_EXPORT DMS_MODEL_HANDLE : public DMS_HANDLE {
public:
    using DMS_HANDLE::DMS_HANDLE;
};

class PLATFORM_EXPORT DMS_DESIGN_HANDLE : public DMS_FOLDER_HANDLE {
public:
    using DMS_FOLDER_HANDLE::DMS_FOLDER_HANDLE;

    bool is_db_open() const;

    /// Whether the design is open with a data-model database.
    bool ddm_db_available() const { return get_ddm_db() != nullptr; }

    /// Null unless one is available.
    DDM_DB* get_ddm_db() const;
};

/// A data-model database. It expires when the database has closed.
class PLATFORM_EXPORT DMS_DDM_HANDLE : public DMS_MODEL_HANDLE {
public:
    using DMS_MODEL_HANDLE::DMS_MODEL_HANDLE;

    /// Null once expired.
    DDM_DB* get_ddm_db() const;
};
