#pragma once

/// The one STATE of a service. It is made at its first use and never destroyed, so the static
/// constructors and destructors of any module may call the service, in any order.
///
/// For the platform's own source files: another module would get an object of its own.
template <class STATE>
STATE& process_wide() {
    static STATE* const state = new STATE();
    return *state;
}
