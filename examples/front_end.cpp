// A small host that walks the library's main road, from set-up to tear-down. Copy from it freely.

#include <nivra_big_int.h>
#include <nivra_ddm_wrapper.h>
#include <nivra_elab_info_core.h>
#include <nivra_port_info.h>
#include <nivra_string_table.h>
#include <nivra_utility.h>

#include <platform/data_model_instances.h>
#include <platform/design_manager.h>
#include <platform/identity_files.h>
#include <platform/message.h>

#include <iostream>
#include <memory>

namespace {

/// A design with one entity, `counter`, and a module of it whose WIDTH is hexadecimal 60.
DMS_DESIGN_HANDLE open_design(DDM_MODULE*& module) {
    auto db = std::make_unique<DDM_DB>();
    GTN_ENTITY* entity =
        db->m_entities.add<GTN_ENTITY>("counter", "work", HDB_DESIGN_UNIT::DU_CASE_AWARE_HDL);
    module = db->add_module("counter", entity);
    module->m_named_parameters.push_back({"WIDTH", "60", ACF_PARAMETER_UNSIGNED_HEX});

    const DMS_DESIGN_HANDLE design = DMS_MANAGER::get().create_design("blinker");
    DMS_MANAGER::get().open_db(design, std::move(db));
    return design;
}

/// Hands over the `vorlan_attribute` of the instance u1, and prints what comes of it.
void register_attribute(NIVRA_ELABORATE_INFO& context, const char* text, int line) {
    HOST::MESSAGE_COLLECTOR collector; // Without one, messages go to the standard error stream.
    std::list<NIVRA_ASGN_TYPE> records;
    // The context deletes the location.
    const bool ok = context.register_instance_internal_option(
        "u1", text, new MSG_TEXT_LOCATION_SCHEMA("counter.design", line, 20), &records);

    std::cout << "attribute " << text << (ok ? ": taken\n" : ": refused\n");
    for (const NIVRA_ASGN_TYPE& record : records) {
        std::cout << "  " << acf_get_variable_user_name(record.variable_type) << " = "
                  << record.value << " on " << record.target << ", from line "
                  << record.location->get_line() << '\n';
        delete record.location; // Whoever takes a record owns its location.
    }
    for (const MSG_RECORD& message : collector.take_messages())
        std::cout << "  " << HOST::to_string(message) << '\n';
}

/// What a front end does for one entity. It answers the entity's width.
int elaborate(NIVRA_ELABORATE_INFO& context) {
    std::cout << "entity " << context.get_entity()->get_name() << '\n';

    // Without a place for the type, a parameter comes as a typed literal.
    std::cout << "WIDTH = " << context.get_parameter_value("WIDTH", -1, nullptr, nullptr) << '\n';
    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
    const char* digits = context.get_parameter_value("WIDTH", -1, &type, nullptr);
    int width = 0;
    NIVRA_BIG_INT(digits, NIVRA_BIG_INT::RADIX_HEX, 0).cast_to_int(&width);

    register_attribute(context, R"(-name KEEP_NODE ON -to "u1|q[3]"; LOAD_LIMIT = 16)", 12);
    register_attribute(context, "LOAD_LIMIT 16", 13);
    context.set_successful(true);
    return width;
}

void print_largest_count(int width) {
    NIVRA_BIG_INT largest;
    largest.shift_left(NIVRA_BIG_INT(1), static_cast<unsigned int>(width));
    largest.decrement();

    std::string decimal;
    largest.convert_to_decimal(&decimal);
    std::cout << "2^" << width << " - 1 = " << decimal << '\n';
}

void store_and_reload_ports(int width) {
    // A list owns its ports, a port its constraint, and an array its element type.
    NIVRA_PORT_LIST ports(/*prototyped=*/true, /*case_sensitive=*/true);
    auto* bit = new NIVRA_LOGIC_CONSTRAINT(/*num_states=*/4);
    auto* bus = new NIVRA_ARRAY_CONSTRAINT(width - 1, 0, /*ascending=*/false, bit, /*packed=*/true);
    ports.add_port(
        new NIVRA_PORT("clock", NIVRA_PORT_INPUT, new NIVRA_LOGIC_CONSTRAINT(4), false, nullptr));
    ports.add_port(new NIVRA_PORT("count", NIVRA_PORT_OUTPUT, bus, false, nullptr));

    const std::string image = HOST::write_image(ports);
    const auto reloaded = HOST::read_image<NIVRA_PORT_LIST>(image);
    std::cout << "ports reloaded from " << image.size() << " bytes\n";
    for (unsigned int i = 0; i < reloaded->num_ports(); ++i) {
        const NIVRA_PORT& port = *reloaded->port_at(i);
        std::cout << "  " << port.name() << ": " << nivra_user_string(port.mode()) << ", width "
                  << port.constraint()->total_bits() << '\n';
    }
}

} // namespace

int main() {
    const auto strings = std::make_unique<NIVRA_STRING_TABLE>(); // Too large for the stack.
    NIVRA_INITIALIZER::initialize(strings.get());

    DDM_MODULE* module = nullptr;
    const DMS_DESIGN_HANDLE design = open_design(module);
    NIVRA_DDM_WRAPPER::enable_ddm_flow(true);
    NIVRA_DDM_WRAPPER::set_dms_design(design);
    NIVRA_DDM_WRAPPER::init();

    {
        // The handle is lent: the library deletes it when the design closes.
        NIVRA_ENTITY* entity =
            NIVRA_DDM_WRAPPER::get_entity("counter", "work", /*case_sensitive=*/true);
        NIVRA_ELAB_INFO_CORE context;
        context.initialize_for_ddm(entity, module, /*locations=*/nullptr, /*groups=*/nullptr,
                                   strings.get(),
                                   /*defaults=*/nullptr, /*root_cap=*/nullptr, /*conn=*/nullptr);
        const int width = elaborate(context);
        print_largest_count(width);
        store_and_reload_ports(width);
    }

    DMS_MANAGER::get().remove_design(design);
    NIVRA_INITIALIZER::uninitialize();
}
