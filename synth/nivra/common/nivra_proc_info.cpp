/*
 * Defines the process-wide pointer, null at first, and rejects a null string table on
 * construction.
 */
#include "synth/nivra/common/nivra_proc_info.h"

#include "nivra_check.h"

NIVRA_PROCESS_INFO* nivra_global_proc_info = nullptr;

NIVRA_PROCESS_INFO::NIVRA_PROCESS_INFO(NIVRA_STRING_TABLE* extractor_str_tbl)
    : m_extractor_str_tbl(extractor_str_tbl) {
    NIVRA_CHECK_TEXT(extractor_str_tbl, "extractor_str_tbl != 0");
}
