/// Observers of changes to the data model's objects.
#pragma once

#include "nivra_export.h"
#include "platform/data_model_report.h"

#include <algorithm>
#include <new>
#include <set>
#include <string>

template <class T>
class DDM_OBSERVER;

/// The base of every observer of objects of type T; derive from DDM_OBSERVER<T>.
///
/// The whole process has one registry and one switch for each type. An observer is in the registry
/// from this constructor to this destructor, so also while its derived class is being built and
/// torn down. The library calls only `enabled`: whoever changes an object walks the registry and
/// calls the other hooks.
///
/// A registry is never destroyed, so an observer may be destroyed at any point of the exit, even by
/// a static that is older than the library.
template <class T>
class NIVRA_EXPORT DDM_OBSERVER_BASE {
public:
    /// The priority of the database's own observer, which is not registered.
    static constexpr unsigned int INTERNAL = 0xFFFFFFFF;

    /// A higher priority comes first.
    struct PRIORITY_COMPARE {
        bool operator()(const DDM_OBSERVER_BASE* a, const DDM_OBSERVER_BASE* b) const {
            return b->m_priority < a->m_priority;
        }
    };

    using REGISTRY = std::multiset<DDM_OBSERVER<T>*, PRIORITY_COMPARE>;

    /// The database's own observer.
    DDM_OBSERVER_BASE();

    /// Registers behind all observers of this or a higher priority. INTERNAL fails an assertion.
    explicit DDM_OBSERVER_BASE(unsigned int priority);
    DDM_OBSERVER_BASE(const DDM_OBSERVER_BASE&) = delete;
    DDM_OBSERVER_BASE& operator=(const DDM_OBSERVER_BASE&) = delete;
    virtual ~DDM_OBSERVER_BASE();

    /// These four do nothing here. What the arguments of the first three mean is up to their
    /// caller.
    virtual void moved(T* first, T* second);
    virtual void name_changed(T* object, const std::string& name);
    virtual void labels_changed(T* object);

    /// The switch has changed. The hook may construct observers, destroy any whose hook is not
    /// running (walks nest), and call set_enabled; `on` is the state at the time of each call.
    virtual void enabled(bool on);

    /// Switching off nests: each `false` needs its `true`, and a surplus `true` is ignored. When
    /// the state changes, every registered observer is told, in registry order.
    static void set_enabled(bool on);
    static bool is_enabled();

    static typename REGISTRY::iterator begin();
    static typename REGISTRY::iterator end();

private:
    /// A REGISTRY whose destructor does not run.
    class LASTING_REGISTRY {
    public:
        LASTING_REGISTRY() { new (m_bytes) REGISTRY; }
        REGISTRY& operator*() { return *std::launder(reinterpret_cast<REGISTRY*>(m_bytes)); }
        REGISTRY* operator->() { return &**this; }

    private:
        alignas(REGISTRY) unsigned char m_bytes[sizeof(REGISTRY)] = {};
    };

    DDM_OBSERVER<T>* as_entry();

    unsigned int m_priority = INTERNAL;

    static LASTING_REGISTRY s_observers;
    static bool s_enabled;
    static int s_disable_count;
};

template <class T>
class NIVRA_EXPORT DDM_OBSERVER : public DDM_OBSERVER_BASE<T> {
public:
    using DDM_OBSERVER_BASE<T>::DDM_OBSERVER_BASE;
};

template <class T>
typename DDM_OBSERVER_BASE<T>::LASTING_REGISTRY DDM_OBSERVER_BASE<T>::s_observers;

template <class T>
bool DDM_OBSERVER_BASE<T>::s_enabled = true;

template <class T>
int DDM_OBSERVER_BASE<T>::s_disable_count = 0;

template <class T>
DDM_OBSERVER_BASE<T>::DDM_OBSERVER_BASE() = default;

template <class T>
DDM_OBSERVER_BASE<T>::DDM_OBSERVER_BASE(unsigned int priority) : m_priority(priority) {
    constexpr int REPORT_LINE = 170;
    if (priority == INTERNAL)
        DDM_REPORT::detail::assert_at_line("priority != INTERNAL", __FILE__, REPORT_LINE,
                                           "Priority %d is reserved for internal DB observer",
                                           static_cast<int>(priority));
    s_observers->insert(as_entry());
}

template <class T>
DDM_OBSERVER_BASE<T>::~DDM_OBSERVER_BASE() {
    if (m_priority == INTERNAL)
        return;
    const auto [first, last] = s_observers->equal_range(as_entry());
    if (const auto entry = std::find(first, last, as_entry()); entry != last)
        s_observers->erase(entry);
}

template <class T>
DDM_OBSERVER<T>* DDM_OBSERVER_BASE<T>::as_entry() {
    // No static_cast: there is no derived object yet, or any more. It adds nothing and so shares
    // this address, and the registry reads only the base.
    static_assert(sizeof(DDM_OBSERVER<T>) == sizeof(DDM_OBSERVER_BASE));
    return reinterpret_cast<DDM_OBSERVER<T>*>(this);
}

template <class T>
void DDM_OBSERVER_BASE<T>::moved(T* /*first*/, T* /*second*/) {}

template <class T>
void DDM_OBSERVER_BASE<T>::name_changed(T* /*object*/, const std::string& /*name*/) {}

template <class T>
void DDM_OBSERVER_BASE<T>::labels_changed(T* /*object*/) {}

template <class T>
void DDM_OBSERVER_BASE<T>::enabled(bool /*on*/) {}

template <class T>
void DDM_OBSERVER_BASE<T>::set_enabled(bool on) {
    s_disable_count = on ? std::max(s_disable_count - 1, 0) : s_disable_count + 1;
    if (s_enabled == (s_disable_count == 0))
        return;
    s_enabled = !s_enabled;
    for (DDM_OBSERVER_BASE* observer : *s_observers)
        observer->enabled(s_enabled);
}

template <class T>
bool DDM_OBSERVER_BASE<T>::is_enabled() {
    return s_enabled;
}

template <class T>
auto DDM_OBSERVER_BASE<T>::begin() -> typename REGISTRY::iterator {
    return s_observers->begin();
}

template <class T>
auto DDM_OBSERVER_BASE<T>::end() -> typename REGISTRY::iterator {
    return s_observers->end();
}

/// Applies the macro X to each type that has a registry in the library.
#define DDM_FOR_EACH_OBSERVED_TYPE(X)                                                              \
    X(DDM_DB)                                                                                      \
    X(DDM_SDC_CLOCK)                                                                               \
    X(DDM_ENTITY)                                                                                  \
    X(DDM_SOURCE_FILE)                                                                             \
    X(DDM_CONSTRAINT_ARG)                                                                          \
    X(DDM_CONSTRAINT_STMT)                                                                         \
    X(DDM_CONSTRAINT_COLLECTION)                                                                   \
    X(DDM_RELATIVE_OBJECT)                                                                         \
    X(DDM_INST_INTERFACE)                                                                          \
    X(DDM_INTF_NET_SEGMENT)                                                                        \
    X(DDM_INTF_NET)                                                                                \
    X(DDM_INTERFACE_BUS)                                                                           \
    X(DDM_INTERFACE)                                                                               \
    X(DDM_PORT_BUS)                                                                                \
    X(DDM_PORT)                                                                                    \
    X(DDM_NET_BUS)                                                                                 \
    X(DDM_NET)                                                                                     \
    X(DDM_MODULE)                                                                                  \
    X(DDM_INSTANCE_BUS)                                                                            \
    X(DDM_INSTANCE)                                                                                \
    X(DDM_INST_PORT)

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define DDM_DECLARE_OBSERVED_TYPE(T)                                                               \
    class T;                                                                                       \
    extern template class NIVRA_EXPORT DDM_OBSERVER_BASE<T>;
// NOLINTEND(bugprone-macro-parentheses)
DDM_FOR_EACH_OBSERVED_TYPE(DDM_DECLARE_OBSERVED_TYPE)
#undef DDM_DECLARE_OBSERVED_TYPE
