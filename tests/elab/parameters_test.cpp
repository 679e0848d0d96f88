#include "platform/data_model_instances.h"
#include "platform/identity_statements.h"
#include "tests/elab/context_fixture.h"

#include <boost/optional/optional_io.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ACF_VARIABLE_TYPE_ENUM type_of(unsigned int code) {
    return ACF_VARIABLE_TYPE_ENUM{code};
}

constexpr ACF_VARIABLE_TYPE_ENUM TEXT = type_of(533);

class Parameters : public CONTEXT_FIXTURE {
protected:
    /// Sets up for an instance of `comp` at u1, or without one for a top entity there.
    void set_up_unit(int unit_type, CDB_SGATE_COMPONENT* comp, unsigned int mode = 0) {
        context.initialize(entity_of_type(unit_type), u1, comp, nullptr, nullptr, &ns, table.get(),
                           &facade, nullptr, nullptr);
        context.set_flag(NIVRA_ELAB_INFO_CORE::MODE{mode});
    }

    /// The raw value and its type, as "7/533" or "none/548".
    std::string look_up(const char* name, int position = -1) {
        ACF_VARIABLE_TYPE_ENUM type = ACF_KEEP_NODE;
        const char* value = context.get_parameter_value(name, position, &type, &found_name);
        EXPECT_TRUE(!value || value == interned(value));
        return (value ? value : "none") + ('/' + std::to_string(type));
    }

    std::string found_name;
};

TEST_F(Parameters, TheUnitTypeAndModeDecideWhereTheHierarchyIsSearched) {
    HOST::add_parameter(ns, {"GLOBAL", "g", TEXT});
    HOST::add_parameter(*core, {"ABOVE", "a", TEXT});
    HOST::add_parameter(*u1, {"BOTH", "own", TEXT});
    component.add_parameter("BOTH", "given", TEXT);
    component.add_parameter("width", "lower", TEXT);
    component.add_parameter("WIDTH", "upper", TEXT);

    const struct {
        std::vector<int> unit_types;
        bool top;
        std::vector<unsigned int> modes;
        const char* values; // Of GLOBAL, ABOVE, BOTH and WIDTH.
    } cases[] = {
        {{1, 4}, true, {0, 3}, "g - own - "},        {{0, 2, 3, 5}, true, {0}, "g a own - "},
        {{0, 2, 3, 5}, false, {0, 3}, "g a own - "}, {{1, 4}, false, {0}, "g - own - "},
        {{1}, false, {1, 2, 3}, "- - own lower "},   {{4}, false, {1}, "- - own lower "},
        {{4}, false, {2, 3}, "- - own upper "},
    };
    for (const auto& c : cases) {
        for (const int unit_type : c.unit_types) {
            for (const unsigned int mode : c.modes) {
                set_up_unit(unit_type, c.top ? nullptr : &component, mode);
                std::string values;
                for (const char* name : {"GLOBAL", "ABOVE", "BOTH", "WIDTH"}) {
                    const char* value = context.get_parameter_value(name, 0, nullptr, nullptr);
                    values += (value ? value : "-") + std::string(" ");
                }
                EXPECT_EQ(values, c.values)
                    << "type " << unit_type << ", top " << c.top << ", mode " << mode;
                EXPECT_EQ(look_up(nullptr), "none/548");
            }
        }
    }
}

TEST_F(Parameters, OrderedParametersAreFoundByPosition) {
    CDB_SGATE_COMPONENT ordered("rtl", 8);
    ordered.add_parameter("", "5", type_of(531));
    HOST::add_parameter(*u1, {"W", "own", TEXT});

    for (const int unit_type : {1, 2, 4}) {
        set_up_unit(unit_type, &ordered);
        EXPECT_EQ(look_up("W", 0), "5/531");
        EXPECT_EQ(look_up(nullptr, 0), "5/531");
        EXPECT_EQ(look_up("W", -1), "none/548");
        EXPECT_EQ(look_up("W", 1), unit_type == 2 ? "own/533" : "none/548");
        EXPECT_EQ(look_up(nullptr, 1), "none/548");
    }
    EXPECT_INTERNAL_ERROR(look_up("W", -2), "position of parameter must start from 0");
}

TEST_F(Parameters, ANameWithALeadingBlankNeedsAnOptionOnThisVeryInstance) {
    component.add_parameter(" given", "kept", type_of(540));
    HOST::add_parameter(*u1, {" given", "1", TEXT}, "core|*");
    HOST::add_parameter(*u1, {" wild", "2", TEXT}, "core|*");
    HOST::add_parameter(*u1, {" binding", "3", TEXT}, "core|*");
    HOST::add_parameter(*u1, {" exact", "4", TEXT}, "core|u1");
    set_up_unit(1, &component, 1);
    EXPECT_EQ(look_up(" given"), "kept/540");
    EXPECT_EQ(look_up(" wild"), "none/548");
    EXPECT_EQ(look_up(" binding"), "3/533");
    EXPECT_EQ(look_up(" exact"), "4/533");
}

TEST_F(Parameters, WithoutTypeOutTheValueComesAsALiteral) {
    const char* literals[] = {"D\"1\"",  "D\"1\"", "1",       "H\"1\"", "SH\"1\"", "B\"1\"",
                              "SB\"1\"", "O\"1\"", "SO\"1\"", "1",      "1",       "F\"1\"",
                              "1",       "F\"1\"", "E\"1\"",  "1",      "P\"1\"",  "1"};
    set_up_unit(1, nullptr);
    for (unsigned int code = 531; code <= 548; ++code) {
        HOST::add_parameter(ns, {"P", "1", type_of(code)});
        EXPECT_EQ(context.get_parameter_value("P", -1, nullptr, nullptr),
                  interned(literals[code - 531]))
            << code;
        EXPECT_EQ(look_up("P"), "1/" + std::to_string(code));
    }
    HOST::add_parameter(ns, {"P", "1", type_of(416)});
    EXPECT_EQ(look_up("P"), "1/548");
}

TEST_F(Parameters, ValuesAreCheckedByTheirType) {
    const struct {
        std::vector<unsigned int> codes;
        std::vector<const char*> legal;
        std::vector<const char*> illegal;
    } cases[] = {
        {{531}, {"", "0189"}, {"+", "-1", "1a", " 1"}},
        {{532}, {"", "+", "-19"}, {"--1", "1-"}},
        {{534, 535}, {"", "09afAF"}, {"g", "::", "x", "-1", "@", "`"}},
        {{536, 537}, {"", "x1X0"}, {"2", "z", "a"}},
        {{538, 539}, {"", "07"}, {"8", "x", "a"}},
        {{542}, {"", "1.", ".", "1E+5", "e-1e+"}, {"+1", "1E", "1E5", "1.2.3", "1.e+1.", "1+"}},
        {{544}, {"", "-", "+1.5e-3"}, {"+-1", "-1e"}},
        {{543}, {"0", "Z", "'z'", "'1'", "x"}, {"", "2", "01", "'zz'", "'z", "'''", "z'z"}},
        {{533, 540, 541, 545, 546, 547, 548}, {"", "any thing"}, {}},
    };
    for (const auto& c : cases) {
        for (const unsigned int code : c.codes) {
            for (const char* value : c.legal)
                EXPECT_TRUE(context.check_parameter_values_legality(value, type_of(code)))
                    << code << value;
            for (const char* value : c.illegal)
                EXPECT_FALSE(context.check_parameter_values_legality(value, type_of(code)))
                    << code << value;
        }
    }
    EXPECT_THAT(collector.take_debug_lines(), IsEmpty());
    for (const unsigned int code : {416, 530, 549}) {
        EXPECT_FALSE(context.check_parameter_values_legality("1", type_of(code)));
        EXPECT_THAT(collector.take_debug_lines(), ElementsAre("Unsupported parameter type"));
    }
}

TEST_F(Parameters, BuiltInValuesMatchTheirNamesExactly) {
    facade.m_family = DEV_FAMILY_HERON_LITE;
    const std::pair<const char*, std::string> built_ins[] = {
        {"DEVICE_FAMILY", "Heron Lite"}, {"STYLE", "FAST"},
        {"OPTIMIZE_FOR_SPEED", "5"},     {"CARRY_CHAIN", "MANUAL"},
        {"CASCADE_CHAIN", "MANUAL"},     {"ENABLE_CLK_LATENCY", "OFF"}};
    boost::optional<std::string> value;
    for (const auto& [name, expected] : built_ins) {
        EXPECT_TRUE(nivra_get_tz6_parameter_value(name, value, &facade, &found_name));
        EXPECT_FALSE(nivra_get_tz6_parameter_value("style", value, &facade, &found_name));
        EXPECT_EQ(value, expected);
        EXPECT_EQ(found_name, name);
    }
}

class DataModelParameters : public Parameters {
protected:
    DataModelParameters() {
        NIVRA_SYNTH_AS_SERVICE::create();
        NIVRA_SYNTH_AS_SERVICE::get()->set_ddm_db(&db);
    }
    ~DataModelParameters() override { NIVRA_SYNTH_AS_SERVICE::clear(); }

    void set_up_module(int unit_type, DDM_MODULE* its_module) {
        context.initialize_for_ddm(entity_of_type(unit_type), its_module, nullptr, nullptr,
                                   table.get(), nullptr, nullptr, nullptr);
    }

    DDM_DB db;
    DDM_MODULE* const module = db.add_module("leaf");
};

TEST_F(DataModelParameters, InBothDatabasesATopHdlEntityIgnoresGeneratedBuiltIns) {
    for (const char* name : {"Style", "WIDTH", "CARRY_CHAIN"}) {
        HDB_ASSIGNMENT* assignment =
            HOST::add_parameter(ns, {name, "1", type_of(548), "top.zsf:4000000000"});
        GTN_CONSTRAINT_STMT* statement = HOST::add_parameter(db, name, "1", "top.zsf", 4000000000);
        if (name != std::string("CARRY_CHAIN")) {
            assignment->set_flag(HDB_ASSIGNMENT::FLAG_ENUM{5}, nullptr);
            statement->set_flag(GTN_CONSTRAINT_STMT::FLAG_ENUM{5});
        }
    }
    for (const bool data_model : {false, true}) {
        for (const int unit_type : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message()
                         << "type " << unit_type << ", data model " << data_model);
            // The built-in names must outlive the table of the context that first needed them.
            table = std::make_unique<NIVRA_STRING_TABLE>();
            data_model ? set_up_module(unit_type, nullptr) : set_up_unit(unit_type, nullptr);
            EXPECT_EQ(look_up("Style"), unit_type == 2 ? "1/548" : "none/548");
            EXPECT_EQ(look_up("WIDTH"), "1/548");
            EXPECT_EQ(look_up("CARRY_CHAIN"), "1/548");
            EXPECT_EQ(look_up("CASCADE_CHAIN"), "none/548");
            EXPECT_EQ(context.get_parameter_origin("WIDTH"),
                      unit_type == 2 ? "" : "top.zsf:4000000000");
            EXPECT_EQ(context.get_parameter_origin("DEPTH"), "");
        }
        data_model ? set_up_module(1, module) : set_up_unit(1, &component);
        EXPECT_EQ(context.get_parameter_origin("WIDTH"), "");
    }
    EXPECT_THAT(collector.take_debug_lines(), IsEmpty());
}

TEST_F(DataModelParameters, AModuleIsAskedByNameThenByPositionThenForABuiltIn) {
    module->m_named_parameters = {{"W", "FF", type_of(534)},
                                  {"UNTYPED", "1", type_of(0)},
                                  {"STYLE", std::nullopt, TEXT},
                                  {"SPARE", "UNUSED", TEXT}};
    module->m_ordered_parameters = {{"FIRST", "7", type_of(531)}};
    const struct {
        const char* name;
        int position;
        const char* for_hdl;
        const char* for_device_aware;
    } cases[] = {
        {"W", 0, "FF/534", "FF/534"},
        {"OTHER", 0, "7/531", "7/531"},
        {"UNTYPED", 0, "none/548", "none/548"},
        {"STYLE", 1, "none/533", "FAST/533"},
        {"CARRY_CHAIN", 1, "none/548", "MANUAL/0"},
        {"carry_chain", 1, "none/548", "none/548"},
        {"SPARE", 1, "UNUSED/533", "none/533"},
    };
    for (const int unit_type : {1, 2, 3, 4}) {
        set_up_module(unit_type, module);
        for (const auto& c : cases)
            EXPECT_EQ(look_up(c.name, c.position),
                      unit_type == 2 || unit_type == 3 ? c.for_device_aware : c.for_hdl)
                << c.name << " in type " << unit_type;
    }

    set_up_module(2, module);
    collector.take_debug_lines();
    EXPECT_STREQ(context.get_parameter_value("W", -1, nullptr, nullptr), "H\"FF\"");
    look_up("SPARE");
    EXPECT_THAT(collector.take_debug_lines(),
                ElementsAre("Found parameter W = FF (type UNSIGNED_HEX_PARAMETER) on module leaf",
                            "Filtering out value UNUSED for parameter SPARE on module leaf"));
    look_up("OTHER", 0);
    EXPECT_EQ(found_name, "FIRST");
}

TEST_F(DataModelParameters, TheNameMayLieInTheTextThatReceivesTheFoundOne) {
    module->m_ordered_parameters = {{"A_NAME_TOO_LONG_FOR_THE_OLD_BLOCK", std::nullopt, TEXT}};
    set_up_module(2, module);
    found_name = "ENABLE_CLK_LATENCY";
    EXPECT_EQ(look_up(found_name.c_str(), 0), "OFF/533");
    EXPECT_EQ(found_name, "ENABLE_CLK_LATENCY");
}

TEST_F(DataModelParameters, NeedANameAndAModule) {
    const std::string unsupported =
        "Positional arguments are not supported. Position 3, DDM module ";
    set_up_module(1, module);
    EXPECT_INTERNAL_ERROR(look_up(nullptr, 3), unsupported + "leaf");
    context.set_current_ddm_module(nullptr);
    EXPECT_INTERNAL_ERROR(look_up(nullptr, 3), unsupported + "<none>");
    EXPECT_INTERNAL_ERROR(look_up("W"), "mod");
}

} // namespace
