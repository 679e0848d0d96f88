/*
 * Looks up options in the hierarchy database and finds the statement behind an assignment. The
 * section lookup ends in the plain option lookup, and the origin text is built on the checked
 * statement, so an assignment without one is caught before its file name is read.
 */
#include "synth/nivra/common/nivra_database.h"

#include "nivra_check.h"
#include "platform/hierarchy_db.h"
#include "platform/identity_statements.h"

HDB_OPTION* nivra_get_option(HDB_OPTION_INTERFACE* holder, ACF_VARIABLE_TYPE_ENUM variable) {
    return HDB_OPTION::get_option(holder, variable, true,
                                  HDB_OPTION_INTERFACE::STANDARD_PROCESSING);
}

HDB_OPTION* nivra_get_section_option(HDB_NAMESPACE* ns, ACF_SECTION_TYPE_ENUM section,
                                     ACF_VARIABLE_TYPE_ENUM variable) {
    HDB_SECTION* found = ns ? ns->find_section(section, "") : nullptr;
    // A null `ns` and a missing section both arrive here as null.
    return found ? nivra_get_option(found, variable) : nullptr;
}

GTN_CONSTRAINT_STMT& nivra_statement_of(const GTN_ASGN_CACHE::ASGN_INFO& info) {
    GTN_CONSTRAINT_STMT* stmt = info.get_stmt();
    NIVRA_CHECK(stmt);
    return *stmt;
}

std::string nivra_origin_of(const GTN_ASGN_CACHE::ASGN_INFO& info) {
    const GTN_CONSTRAINT_STMT& statement = nivra_statement_of(info);
    return statement.get_file_name() + ':' + std::to_string(statement.get_file_lineno());
}
