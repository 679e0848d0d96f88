/// The design manager: it owns the designs and tells its clients when databases open and close.
#pragma once

#include "platform/design_handles.h"
#include "platform/export.h"

#include <boost/function.hpp>
#include <boost/signals2/connection.hpp>

#include <cstddef>
#include <memory>
#include <set>
#include <string>

/// A Signals2 signal about a data-model database.
///
/// A signal keeps the remains of a dropped connection until it is next raised. Connecting here, out
/// of line, keeps the client's code out of those remains, so that the client can be unloaded.
class PLATFORM_EXPORT DMS_NOTIFICATION {
public:
    DMS_NOTIFICATION();
    ~DMS_NOTIFICATION();

    /// Adds `slot` behind the others.
    boost::signals2::connection connect(const boost::function<void(DMS_DDM_HANDLE)>& slot);

    // For the host.
    void operator()(const DMS_DDM_HANDLE& database) const;
    std::size_t num_slots() const;

private:
    struct SIGNAL;
    std::unique_ptr<SIGNAL> m_signal;
};

class PLATFORM_EXPORT DMS_MANAGER {
public:
    static DMS_MANAGER& get();

    DMS_NOTIFICATION ddm_db_opened;  ///< Raised after a data-model database has been opened.
    DMS_NOTIFICATION ddm_db_closing; ///< Raised before one is closed, while it is still whole.

    // For the host.
    /// A new design whose database is not open. It lives until it is removed.
    DMS_DESIGN_HANDLE create_design(std::string path);

    /// Opens the design's database with `ddm_db` as its data model; for null it has none, and
    /// nobody is notified. A design that is gone or open already is an internal error.
    void open_db(const DMS_DESIGN_HANDLE& design, std::unique_ptr<DDM_DB> ddm_db);

    /// Closes the design's database, if it is open, and deletes its data model.
    void close_db(const DMS_DESIGN_HANDLE& design);

    /// Closes the design and makes its handles expire.
    void remove_design(const DMS_DESIGN_HANDLE& design);

private:
    std::set<std::shared_ptr<DMS_OBJECT>> m_designs;
};
