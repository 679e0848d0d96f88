/*
 * Recognises settings files by their extension, and creates and deletes the process-wide
 * information. The calls to initialize and uninitialize must alternate, since each checks the
 * state that the other leaves.
 */
#include "nivra_utility.h"

#include "nivra_check.h"
#include "platform/file.h"
#include "synth/nivra/common/nivra_proc_info.h"

#include <utility>

bool is_zsf_file(const std::string& path) {
    const std::string extension = FIO_PATH(path).extension();
    return FIO_EXTENSION_TYPE_INFO::get_extension_type(extension) == FIO_FILE_SETTINGS;
}

void NIVRA_INITIALIZER::initialize(NIVRA_STRING_TABLE* table) {
    NIVRA_CHECK_TEXT(!nivra_global_proc_info, "nivra_global_proc_info == 0");
    nivra_global_proc_info = new NIVRA_PROCESS_INFO(table);
}

void NIVRA_INITIALIZER::uninitialize() {
    NIVRA_CHECK_TEXT(nivra_global_proc_info, "nivra_global_proc_info != 0");
    // The global is null before the destructor runs.
    delete std::exchange(nivra_global_proc_info, nullptr);
}
