/*
 * Owns the designs through one set of shared pointers and gives out weak handles to them. A design
 * passes through create_design, open_db, close_db and remove_design; opening it with a database
 * hangs a second object, its model, below it. The signals carry a handle of that model, while a
 * design's own handle reaches the database by way of the design.
 */
#include "platform/design_manager.h"

#include "platform/check.h"
#include "platform/data_model.h"
#include "platform/process_wide.h"

#include <boost/signals2/signal.hpp>

/// A design, or the data model of one.
struct DMS_OBJECT {
    std::string path;
    bool is_open = false;
    std::shared_ptr<DMS_OBJECT> model; ///< Of a design.
    std::unique_ptr<DDM_DB> ddm_db;    ///< Of a model.
};

DMS_HANDLE::~DMS_HANDLE() = default;

std::string DMS_HANDLE::get_path() const {
    const auto object = m_object.lock();
    return object ? object->path : "";
}

bool DMS_DESIGN_HANDLE::is_db_open() const {
    const auto design = m_object.lock();
    return design && design->is_open;
}

DDM_DB* DMS_DESIGN_HANDLE::get_ddm_db() const {
    const auto design = m_object.lock();
    // The lock ends with this function, so the plain pointer is good only until close_db drops the
    // model.
    return design && design->model ? design->model->ddm_db.get() : nullptr;
}

DDM_DB* DMS_DDM_HANDLE::get_ddm_db() const {
    const auto model = m_object.lock();
    return model ? model->ddm_db.get() : nullptr;
}

// A type of its own, so that the header can declare it without including the signal's definition.
struct DMS_NOTIFICATION::SIGNAL : boost::signals2::signal<void(DMS_DDM_HANDLE)> {};

DMS_NOTIFICATION::DMS_NOTIFICATION() : m_signal(std::make_unique<SIGNAL>()) {}

DMS_NOTIFICATION::~DMS_NOTIFICATION() = default;

boost::signals2::connection
DMS_NOTIFICATION::connect(const boost::function<void(DMS_DDM_HANDLE)>& slot) {
    return m_signal->connect(slot);
}

void DMS_NOTIFICATION::operator()(const DMS_DDM_HANDLE& database) const {
    (*m_signal)(database);
}

std::size_t DMS_NOTIFICATION::num_slots() const {
    return m_signal->num_slots();
}

DMS_MANAGER& DMS_MANAGER::get() {
    return process_wide<DMS_MANAGER>();
}

DMS_DESIGN_HANDLE DMS_MANAGER::create_design(std::string path) {
    const auto design = std::make_shared<DMS_OBJECT>();
    design->path = std::move(path);
    m_designs.insert(design);
    return DMS_DESIGN_HANDLE(design);
}

void DMS_MANAGER::open_db(const DMS_DESIGN_HANDLE& design, std::unique_ptr<DDM_DB> ddm_db) {
    PLATFORM_CHECK(design.is_valid() && !design.is_db_open());
    const auto object = design.m_object.lock();
    // Set before the test for null, so that a design without a data model counts as open too.
    object->is_open = true;
    if (!ddm_db)
        return;
    object->model = std::make_shared<DMS_OBJECT>();
    object->model->path = object->path;
    object->model->ddm_db = std::move(ddm_db);
    // Comes last, so that the slots already find the path and the database in place.
    ddm_db_opened(DMS_DDM_HANDLE(object->model));
}

void DMS_MANAGER::close_db(const DMS_DESIGN_HANDLE& design) {
    const auto object = design.m_object.lock();
    if (!object)
        return;
    if (object->model)
        ddm_db_closing(DMS_DDM_HANDLE(object->model));
    // Must follow the notification: once the model is gone, the handle given to the slots has
    // expired.
    object->model.reset();
    object->is_open = false;
}

void DMS_MANAGER::remove_design(const DMS_DESIGN_HANDLE& design) {
    close_db(design);
    // An expired handle locks to null, which is never in the set, so that nothing is erased.
    m_designs.erase(design.m_object.lock());
}
