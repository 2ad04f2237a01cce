// Variables that identify the device and its modules: the device model, the
// bus address, the serial number and the revisions, identification codes and
// production numbers of the sensor, the amplifier, the I/O module and the
// memory modules, and the I/O module's software revision as a number.
#include "calc/item_ids.h"
#include "items/families.h"

namespace {

using namespace item;

// The values are the model numbers 16 and 32, not positions 0 and 1. phys_measid defaults to 16,
// so before a read it shows the first entry.
constexpr EnumeratorRow kDeviceModels[] = {
    {16, "Tarsival 61"},
    {32, "Tarsival 66"},
};

// phys_io_type defaults to 0, so the I/O type reads as unknown until the device reports it.
constexpr EnumeratorRow kIoTypes[] = {
    {0, "unknown  |de|unbekannt"},
    {1, "PROFIBUS DP"},
    {2, "PROFIBUS PA"},
};

// A text of 16 characters as a module reports it.
constexpr VariableRow moduleText(ItemId id, const char* label, const char* help, Handling handling,
                                 const char* defaultText = " ", ItemId postRead = 0) {
    // Every module text is a 16-character string, by default a single space. Only two calls pass a
    // revision text, and only phys_sw_rev_io passes a postRead item; every other call leaves it 0.
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {classFlag14},
            .type = varTypeString,
            .size = 16,
            .defaultValue = textValue(defaultText),
            .handling = handling,
            .postRead = postRead};
}

// R and RW shorten the handling argument of the moduleText calls below, so changing a text's
// access means swapping just this argument.
constexpr auto R = Handling::Read;
// RW marks texts the host may also write, such as the serial number and the sensor and amplifier
// revisions.
constexpr auto RW = Handling::ReadWrite;

// Besides the module texts, three rows are built by hand. The integer copy of the I/O revision is
// local, four bytes and unlabelled. The device name is a read-only choice of the two models. The
// bus address is a read-only byte ranged 0 to 126 whose default, 126, sits at the top of that
// range.
constexpr VariableRow kVariables[] = {
    // After every read the method stores the revision as a number in
    // `phys_sw_rev_io_integer`.
    moduleText(phys_sw_rev_io, "SW-Rev. I/O  |de|SW-Rev. A/E", "SW-Rev. I/O", R, "V2.00.01",
               convertphys_sw_rev_io2integer),
    {
        .id = phys_sw_rev_io_integer,
        .classes = {classLocal},
        .type = varTypeInteger,
        .size = 4,
        .handling = Handling::Read,
    },
    {
        .id = phys_measid,
        .label = "Device name  |de|Gerätename",
        .help = "",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(16),
        .enumerators = kDeviceModels,
        .handling = Handling::Read,
    },
    {
        .id = phys_dev_bus_addr,
        .label = "Instrument Addresse  |de|Geräteadresse",
        .help = "Instrument Addresse",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .defaultValue = intValue(126),
        .minimum = intValue(0),
        .maximum = intValue(126),
        .handling = Handling::Read,
    },
    moduleText(phys_serial_num, "Serial number  |de|Seriennummer", "Series number", RW),
    moduleText(phys_sensor_type, "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore",
               "Sensor type", RW),
    moduleText(phys_hw_rev_sensor, "HW-Revision sensor  |de|HW-Revision Aufnehmer", "HW-Revision sensor", RW),
    moduleText(phys_hw_ident_sensor, "HW-Ident. sensor  |de|HW-Ident. Sensor", "HW-Ident. sensor", R),
    moduleText(phys_prod_num_sensor,
               "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore",
               "Prod-No. sensor", R),
    moduleText(phys_sw_rev_kb_mem, "SW-Rev. KB-MEM  |de|SW-Rev. KB-MEM", "SW-Revision KB-MEM", RW),
    moduleText(phys_hw_rev_amp, "HW-Rev. amplifier  |de|HW-Rev. Verstärker", "HW-Rev. amplifier", RW),
    moduleText(phys_hw_ident_amp, "HW-Ident. amplifier  |de|HW-Ident. Verstärker", "HW-Ident. amplifier", RW),
    moduleText(phys_sw_rev_amp, "SW-Rev. amplifier  |de|SW-Rev. Verstärker", "SW-Revision amplifier", RW,
               "V1.01.00"),
    moduleText(phys_sw_ident_amp, "SW-Ident. amplifier  |de|SW-Ident. Verstärker", "SW-Ident. amplifier", RW),
    moduleText(phys_prod_num_amp, "Prod-No. amplifier  |de|Prod-Nr. Verstärker", "Prod-No. amplifier", RW),
    {
        .id = phys_io_type,
        .label = "I/O Type  |de|A/E Typ",
        .help = "I/O Type",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kIoTypes,
        .handling = Handling::Read,
    },
    // Writable although no command writes it.
    moduleText(phys_hw_rev_io, "HW-Rev. I/O  |de|HW-Rev. A/E", "HW-Revision I/O", RW),
    moduleText(phys_hw_ident_io, "HW-Ident. I/O  |de|HW-Ident. A/E", "HW-Ident. I/O", R),
    moduleText(phys_sw_ident_io, "SW-Ident. I/O  |de|SW-Ident. A/E", "SW-Ident. I/O", R),
    moduleText(phys_prod_num_io, "Prod-No. I/O  |de|Prod-Nr. A/E", "Prod-No. I/O", R),
    moduleText(phys_sw_rev_kc_mem, "SW-Rev. KC-MEM  |de|SW-Rev. KC-MEM", "SW-Rev. KC-MEM", R),
};

}  // namespace

// A family of variables only, so every other row kind it hands in is empty.
Family makerIdentificationFamily() { return {.name = "maker identification", .variables = kVariables}; }
