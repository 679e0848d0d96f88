/// Ways of reading the two design databases that the wrappers and the context share.
#pragma once

#include "platform/catalogue.h"
#include "platform/data_model_instances.h"
#include "platform/identity_assignments.h"

#include <string>

class HDB_NAMESPACE;
class HDB_OPTION;
class HDB_OPTION_INTERFACE;

/// How the library's messages spell the names of the data model.
constexpr DDM_NAME_STYLE NIVRA_NAME_STYLE = {0, '|', '|', "[%d:%d]"};

/// The option of a setting on `holder`, or null.
HDB_OPTION* nivra_get_option(HDB_OPTION_INTERFACE* holder, ACF_VARIABLE_TYPE_ENUM variable);

/// The option in the unnamed section of that type; null when `ns`, the section or it is missing.
HDB_OPTION* nivra_get_section_option(HDB_NAMESPACE* ns, ACF_SECTION_TYPE_ENUM section,
                                     ACF_VARIABLE_TYPE_ENUM variable);

/// An assignment without a statement is an internal error.
GTN_CONSTRAINT_STMT& nivra_statement_of(const GTN_ASGN_CACHE::ASGN_INFO& info);

/// Where the assignment's statement was written, as in "top.zsf:12".
std::string nivra_origin_of(const GTN_ASGN_CACHE::ASGN_INFO& info);
